// The program: the splash window first; the command line's options work without a display.
#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/look.h"
#include "platform/program_info.h"
#include "platform/style.h"
#include "platform/terminal_message.h"
#include "platform/window.h"
#include "shell/password_tool.h"
#include "shell/program.h"

namespace {

using platform::TerminalText;
using platform::WriteTerminalMessage;

constexpr const char* kOrganisation = "Korvi";
constexpr const char* kApplication = "perno";

// The status of a command line that is refused, and of a start without a display.
constexpr int kRefused = 2;

void NameTheSettings() {
  QCoreApplication::setOrganizationName(QString::fromUtf8(kOrganisation));
  QCoreApplication::setApplicationName(QString::fromUtf8(kApplication));
}

void Write(std::FILE* to, const QString& text) {
  const QByteArray bytes = text.toUtf8();
  std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), to);
}

// The program's options, and the window system's own that Qt reads (-platform, -style, ...).
struct CommandLine {
  QCommandLineParser parser;
  QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                          QStringLiteral("このオプションの一覧を表示する (list these options)")};
  QCommandLineOption version{
      {QStringLiteral("v"), QStringLiteral("version")},
      QStringLiteral("プログラムの名前と版を表示する (print the program's name and version)")};
  QCommandLineOption setPassword{
      QStringLiteral("set-password"),
      QStringLiteral("ログインのパスワードを設定する。端末で2回たずね、表示しない "
                     "(set the login password; asked twice on the terminal, not echoed)")};
  QCommandLineOption clearPassword{
      QStringLiteral("clear-password"),
      QStringLiteral("ログインのパスワードを空にもどす (back to the empty login password)")};
  std::vector<const QCommandLineOption*> listed{&help, &version, &setPassword, &clearPassword};

  CommandLine() {
    // One dash or two before every name, as Qt's own options are written ("-platform").
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const QCommandLineOption* option : listed) parser.addOption(*option);
    for (const char* name :
         {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
          "qwindowicon", "qwindowtitle", "session", "display", "geometry", "style", "stylesheet"}) {
      QCommandLineOption windowSystem(QString::fromUtf8(name), QString(), QStringLiteral("value"));
      windowSystem.setFlags(QCommandLineOption::HiddenFromHelp);
      parser.addOption(windowSystem);
    }
    for (const char* name : {"reverse", "widgetcount"}) {
      QCommandLineOption windowSystem(QString::fromUtf8(name));
      windowSystem.setFlags(QCommandLineOption::HiddenFromHelp);
      parser.addOption(windowSystem);
    }
  }

  void PrintHelp() const {
    QStringList names;
    qsizetype width = 0;
    for (const QCommandLineOption* option : listed) {
      QStringList written;
      for (const QString& name : option->names()) {
        written << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
      }
      names << written.join(QStringLiteral(", "));
      width = std::max(width, names.back().size());
    }
    QString text = QStringLiteral(
        "使い方 (usage): perno [オプション (option)]\n"
        "オプションなしでは、ディスプレイにプログラムの画面を開きます "
        "(without an option, the program opens its windows on the display).\n\n"
        "オプション (options):\n");
    for (std::size_t i = 0; i < listed.size(); ++i) {
      text +=
          QStringLiteral("  %1  %2\n")
              .arg(names[static_cast<qsizetype>(i)].leftJustified(width), listed[i]->description());
    }
    Write(stdout, text);
  }
};

// Reads the command line; on a refusal, says why and gives the status to leave with.
bool ReadCommandLine(CommandLine& line, int argc, char** argv, int* status) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  QCommandLineParser& parser = line.parser;
  const auto refuse = [status](const TerminalText& why) {
    WriteTerminalMessage(stderr, why);
    WriteTerminalMessage(stderr,
                         TerminalText{QStringLiteral("perno --help でオプションの一覧が出ます"),
                                      QStringLiteral("perno --help lists the options")});
    *status = kRefused;
    return false;
  };
  if (!parser.parse(arguments)) {
    QString english = parser.errorText();
    if (english.endsWith(QLatin1Char('.'))) english.chop(1);
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
      return refuse(
          {QStringLiteral("知らないオプションです: %1").arg(unknown.join(QStringLiteral(", "))),
           english});
    }
    return refuse({QStringLiteral("コマンドラインを読めません"), english});
  }
  if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty()) {
    return refuse({QStringLiteral("オプションでない引数は使えません: %1")
                       .arg(extra.join(QStringLiteral(" "))),
                   QStringLiteral("perno takes no arguments but options: %1")
                       .arg(extra.join(QStringLiteral(" ")))});
  }
  if (parser.isSet(line.help)) {
    line.PrintHelp();
    *status = 0;
    return false;
  }
  if (parser.isSet(line.version)) {
    Write(stdout, QStringLiteral("%1 (perno) %2\n")
                      .arg(QString::fromUtf8(platform::kProgramTitle),
                           QString::fromUtf8(platform::kVersion)));
    *status = 0;
    return false;
  }
  if (parser.isSet(line.setPassword) && parser.isSet(line.clearPassword)) {
    return refuse({QStringLiteral("--set-password と --clear-password はいっしょに使えません。"
                                  "どちらか一つにしてください"),
                   QStringLiteral("--set-password and --clear-password cannot be used together; "
                                  "choose one")});
  }
  return true;
}

// Whether a window system is named at all: a display, or a platform chosen by hand.
bool DisplayNamed(const CommandLine& line) {
  return !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
         line.parser.isSet(QStringLiteral("platform"));
}

TerminalText NoDisplay() {
  return {QStringLiteral("プログラムの画面を表示するディスプレイがありません。"
                         "デスクトップで起動するか、DISPLAY を設定してください"),
          QStringLiteral("no display to show the program's windows on; start it on a desktop, "
                         "or set DISPLAY")};
}

// A window system that is named but cannot be reached makes Qt stop the process; say why
// in plain words and leave with a failure status instead of a crash.
void OnQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) {
    WriteTerminalMessage(stderr, NoDisplay());
    WriteTerminalMessage(stderr, TerminalText{QStringLiteral("ウィンドウシステムの報告"),
                                              QStringLiteral("the window system says")}
                                         .Joined() +
                                     QStringLiteral(": ") + message);
    std::_Exit(kRefused);
  }
  std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

}  // namespace

int main(int argc, char** argv) {
  CommandLine line;
  if (int status = 0; !ReadCommandLine(line, argc, argv, &status)) return status;
  const bool setPassword = line.parser.isSet(line.setPassword);
  if (setPassword || line.parser.isSet(line.clearPassword)) {
    QCoreApplication app(argc, argv);
    NameTheSettings();
    return setPassword ? shell::SetPasswordCommand(stdin, stderr)
                       : shell::ClearPasswordCommand(stderr);
  }

  if (!DisplayNamed(line)) {
    WriteTerminalMessage(stderr, NoDisplay());
    return kRefused;
  }

  platform::InstallProgramStyle();
  const QtMessageHandler previous = qInstallMessageHandler(OnQtMessage);
  QApplication app(argc, argv);
  qInstallMessageHandler(previous);
  platform::TurnOffStyleImageCache();
  NameTheSettings();
  platform::QuitWhenNoWindowIsVisible();

  shell::Program program;
  program.Start();
  return app.exec();
}
