// The program: the splash window first; the teacher's password options work without a display.
#include <QApplication>
#include <QCoreApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/look.h"
#include "platform/style.h"
#include "platform/window.h"
#include "shell/password_tool.h"
#include "shell/program.h"

namespace {

constexpr const char* kOrganisation = "Korvi";
constexpr const char* kApplication = "perno";

void NameTheSettings() {
  QCoreApplication::setOrganizationName(QString::fromUtf8(kOrganisation));
  QCoreApplication::setApplicationName(QString::fromUtf8(kApplication));
}

void PrintUsage(std::FILE* to) {
  std::fputs(
      "Usage: perno                   start the program (needs a display)\n"
      "       perno --set-password    set the login password (asked twice, not echoed)\n"
      "       perno --clear-password  back to the empty login password\n",
      to);
}

bool HasArgument(int argc, char** argv, const char* name) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], name) == 0) return true;
  }
  return false;
}

// Whether a window system is named at all: a display, or a platform chosen by hand.
bool DisplayNamed(int argc, char** argv) {
  return !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || HasArgument(argc, argv, "-platform");
}

constexpr const char* kNoDisplay =
    "perno: no display to show the program's windows on (画面がありません). "
    "Start it on a desktop, or set DISPLAY.\n";

// A window system that is named but cannot be reached makes Qt stop the process; say why
// in plain words and leave with a failure status instead of a crash.
void OnQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) {
    std::fputs(kNoDisplay, stderr);
    std::fprintf(stderr, "perno: %s\n", message.toLocal8Bit().constData());
    std::_Exit(2);
  }
  std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

}  // namespace

int main(int argc, char** argv) {
  if (HasArgument(argc, argv, "--help") || HasArgument(argc, argv, "-h")) {
    PrintUsage(stdout);
    return 0;
  }
  const bool setPassword = HasArgument(argc, argv, "--set-password");
  const bool clearPassword = HasArgument(argc, argv, "--clear-password");
  if (setPassword && clearPassword) {
    PrintUsage(stderr);
    return 2;
  }
  if (setPassword || clearPassword) {
    QCoreApplication app(argc, argv);
    NameTheSettings();
    return setPassword ? shell::SetPasswordCommand(stdin, stderr)
                       : shell::ClearPasswordCommand(stderr);
  }

  if (!DisplayNamed(argc, argv)) {
    std::fputs(kNoDisplay, stderr);
    return 2;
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
