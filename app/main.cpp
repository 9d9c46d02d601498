// The program: the splash window first; the teacher's password options work without a display.
#include <termios.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "platform/look.h"
#include "platform/style.h"
#include "platform/window.h"
#include "shell/password.h"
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

// Reads one line from the terminal without echoing it. Returns false at the end of input.
bool ReadSecretLine(const char* prompt, std::string& line) {
  std::fputs(prompt, stderr);
  std::fflush(stderr);
  termios saved{};
  const bool terminal = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &saved) == 0;
  if (terminal) {
    termios quiet = saved;
    quiet.c_lflag &= static_cast<tcflag_t>(~ECHO);
    quiet.c_lflag |= ECHONL;
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
  }
  const bool ok = static_cast<bool>(std::getline(std::cin, line));
  if (terminal) {
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
  } else {
    std::fputc('\n', stderr);
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return ok;
}

void Wipe(std::string& s) {
  volatile char* p = s.data();
  for (std::size_t i = 0; i < s.size(); ++i) p[i] = 0;
  s.clear();
}

int SetPassword() {
  std::string first, second;
  if (!ReadSecretLine("新しいパスワード (new password): ", first) ||
      !ReadSecretLine("もう一度 (again): ", second)) {
    std::fputs("perno: no password read; nothing changed.\n", stderr);
    Wipe(first);
    Wipe(second);
    return 1;
  }
  const bool same = first == second;
  const QString password = QString::fromLocal8Bit(first.c_str());
  Wipe(first);
  Wipe(second);
  if (!same) {
    std::fputs("perno: the two passwords differ; nothing changed.\n", stderr);
    return 1;
  }
  if (!shell::StoreExpectedPassword(password)) {
    std::fputs("perno: the password could not be stored; nothing changed.\n", stderr);
    return 1;
  }
  std::fputs(password.isEmpty() ? "perno: empty password: the login accepts the empty password.\n"
                                : "perno: the login password is set.\n",
             stderr);
  return 0;
}

int ClearPassword() {
  shell::ClearExpectedPassword();
  std::fputs("perno: the login accepts the empty password again.\n", stderr);
  return 0;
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
    return setPassword ? SetPassword() : ClearPassword();
  }

  if (!DisplayNamed(argc, argv)) {
    std::fputs(kNoDisplay, stderr);
    return 2;
  }

  platform::InstallProgramStyle();
  const QtMessageHandler previous = qInstallMessageHandler(OnQtMessage);
  QApplication app(argc, argv);
  qInstallMessageHandler(previous);
  NameTheSettings();
  platform::QuitWhenNoWindowIsVisible();

  shell::Program program;
  program.Start();
  return app.exec();
}
