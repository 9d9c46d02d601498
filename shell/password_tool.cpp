/*
 * Reads a new login password twice from a stream, decodes and checks it, and passes it to
 * StoreExpectedPassword, or clears the setting on request. Bytes go from ReadSecretLine through
 * ReadEntry into a QString; the second entry is compared with the first as raw bytes and is not
 * decoded. Each early refusal goes through one lambda that wipes both entries and the decoded text
 * before the message is written. Exit statuses come from Refuse and Report.
 */
#include "shell/password_tool.h"

#include <termios.h>
#include <unistd.h>

#include <QString>
#include <QStringDecoder>
#include <string>

#include "shell/password.h"

namespace shell {
namespace {

// The most bytes an entry may have: every character of the longest password in four bytes of
// UTF-8, and a carriage return. Reading stops there, whatever comes after.
constexpr std::size_t kEntryByteLimit = 4 * kPasswordCharacterLimit + 1;

// End means the input closed before a single byte; an empty line is a Line, so an empty password
// can be entered.
enum class Entry { Line, End, TooLong };

// Growing to the full capacity first also covers bytes left behind by a longer earlier value,
// without reallocating. The volatile pointer keeps the compiler from dropping writes to memory
// that is not read again.
void Wipe(std::string& s) {
  s.resize(s.capacity());
  volatile char* p = s.data();
  for (std::size_t i = 0; i < s.size(); ++i) p[i] = 0;
  s.clear();
}

void Wipe(QString& s) {
  s.fill(QChar(0));
  s.clear();
}

// Reads one line without echoing it on a terminal.
Entry ReadSecretLine(std::FILE* in, std::FILE* messages, const char* prompt, std::string& line) {
  std::fputs(prompt, messages);
  std::fflush(messages);
  const int fd = fileno(in);
  termios saved{};
  const bool terminal = fd >= 0 && isatty(fd) && tcgetattr(fd, &saved) == 0;
  if (terminal) {
    termios quiet = saved;
    quiet.c_lflag &= static_cast<tcflag_t>(~ECHO);
    // ECHONL still shows the final Enter, so the next prompt starts on a fresh line.
    quiet.c_lflag |= ECHONL;
    tcsetattr(fd, TCSAFLUSH, &quiet);
  }
  // Room for the whole entry at once, so that no copy of it is left behind by a reallocation.
  line.clear();
  line.reserve(kEntryByteLimit + 1);
  Entry entry = Entry::Line;
  bool any = false;
  for (;;) {
    const int c = std::getc(in);
    // A last line without a newline still counts as an entry.
    if (c == EOF) {
      if (!any) entry = Entry::End;
      break;
    }
    any = true;
    if (c == '\n') break;
    // With a limit of 4097 bytes, a 4098th byte other than a newline ends the read; the rest of
    // the line stays in the stream, so the caller must not read a second entry after this.
    if (line.size() == kEntryByteLimit) {
      entry = Entry::TooLong;
      break;
    }
    line.push_back(static_cast<char>(c));
  }
  if (terminal) {
    tcsetattr(fd, TCSAFLUSH, &saved);
  } else {
    std::fputc('\n', messages);
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return entry;
}

using platform::TerminalText;

// The entry as text, or why it cannot be a password.
TerminalText ReadEntry(const std::string& bytes, QString* password) {
  // Stateless makes a sequence cut off at the end an error at once; ConvertInitialBom keeps a
  // leading byte order mark as part of the password instead of dropping it.
  QStringDecoder fromUtf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                    QStringDecoder::Flag::ConvertInitialBom);
  *password = fromUtf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  if (fromUtf8.hasError()) {
    Wipe(*password);
    return {QStringLiteral("パスワードが UTF-8 の文字列ではありません"),
            QStringLiteral("the password is not valid UTF-8 text")};
  }
  return PasswordProblem(*password);
}

int Refuse(std::FILE* messages, const TerminalText& why) {
  platform::WriteTerminalMessage(messages, why.Then({QStringLiteral("。何も変更していません"),
                                                     QStringLiteral("; nothing changed")}));
  return 1;
}

// Says what was done, or why it was not, and gives the exit status.
int Report(std::FILE* messages, bool done, const TerminalText& outcome,
           const TerminalText& problem) {
  platform::WriteTerminalMessage(messages, done ? outcome : outcome.Then(problem));
  return done ? 0 : 1;
}

TerminalText NoPasswordRead() {
  return {QStringLiteral("パスワードが入力されませんでした"), QStringLiteral("no password read")};
}

TerminalText TwoPasswordsDiffer() {
  return {QStringLiteral("2回の入力がちがいます"), QStringLiteral("the two passwords differ")};
}

}  // namespace

int SetPasswordCommand(std::FILE* in, std::FILE* messages) {
  std::string first, second;
  QString password;
  const auto refuse = [&](const TerminalText& why) {
    Wipe(first);
    Wipe(second);
    Wipe(password);
    return Refuse(messages, why);
  };

  const Entry entry = ReadSecretLine(in, messages, "新しいパスワード (new password): ", first);
  if (entry == Entry::End) return refuse(NoPasswordRead());
  if (entry == Entry::TooLong) return refuse(PasswordTooLong());
  if (const TerminalText why = ReadEntry(first, &password); !why.isEmpty()) return refuse(why);

  const Entry again = ReadSecretLine(in, messages, "もう一度 (again): ", second);
  if (again == Entry::End) return refuse(NoPasswordRead());
  // The first entry was within the limit, so one over it must differ.
  if (again == Entry::TooLong || first != second) return refuse(TwoPasswordsDiffer());
  Wipe(first);
  Wipe(second);

  // Taken now, as the wipe below empties the text before the outcome is chosen.
  const bool empty = password.isEmpty();
  TerminalText problem;
  const bool stored = StoreExpectedPassword(password, &problem);
  Wipe(password);
  const TerminalText outcome =
      !stored ? TerminalText{QStringLiteral("パスワードを保存できませんでした: "),
                             QStringLiteral("the password was not stored: ")}
      : empty ? TerminalText{QStringLiteral(
                                 "空のパスワードです。ログインは空のパスワードを受け付けます"),
                             QStringLiteral("empty password: the login accepts the empty password")}
              : TerminalText{QStringLiteral("ログインのパスワードを設定しました"),
                             QStringLiteral("the login password is set")};
  return Report(messages, stored, outcome, problem);
}

int ClearPasswordCommand(std::FILE* messages) {
  TerminalText problem;
  const bool cleared = ClearExpectedPassword(&problem);
  const TerminalText outcome =
      cleared ? TerminalText{QStringLiteral("ログインはふたたび空のパスワードを受け付けます"),
                             QStringLiteral("the login accepts the empty password again")}
              : TerminalText{QStringLiteral("パスワードを消せませんでした: "),
                             QStringLiteral("the password was not cleared: ")};
  return Report(messages, cleared, outcome, problem);
}

}  // namespace shell
