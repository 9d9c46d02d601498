// The teacher's password options: what they refuse, what they store, and that a failure to
// store is reported as one.
#include "shell/password_tool.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "shell/password.h"
#include "tests/shell/settings_files.h"
#include "tests/shell/shell_fixture.h"
#include "tests/shell/terminal_lines.h"

namespace {

using shell_test::ChangeMode;
using shell_test::ModeOf;
using shell_test::SettingsFile;
using shell_test::SettingsFolder;
using shell_test::TemporarySettings;
using shell_test::WithoutRoot;

// The status is the command's return value, where 0 means success. The messages hold the whole
// output, prompts included, so a test can also check what must not appear in it.
struct Outcome {
  int status;
  std::string messages;
};

// Runs one of the options with the given input; its prompts and messages are kept.
Outcome Command(bool set, const std::string& input = {}) {
  std::FILE* in = std::tmpfile();
  std::fwrite(input.data(), 1, input.size(), in);
  std::rewind(in);
  char* text = nullptr;
  size_t size = 0;
  std::FILE* messages = open_memstream(&text, &size);
  const int status =
      set ? shell::SetPasswordCommand(in, messages) : shell::ClearPasswordCommand(messages);
  std::fclose(messages);
  std::fclose(in);
  Outcome run{status, std::string(text, size)};
  std::free(text);
  // The last line is the program's own message; the prompts stand before it.
  const QStringList lines = QString::fromStdString(run.messages).trimmed().split(QLatin1Char('\n'));
  EXPECT_TRUE(shell_test::JapaneseThenEnglish(lines.back())) << run.messages;
  return run;
}
Outcome SetPassword(const std::string& input) { return Command(true, input); }
Outcome ClearPassword() { return Command(false); }

TEST(PasswordTool, SetsThePasswordPrivatelyAndClearsIt) {
  TemporarySettings settings;
  const Outcome set = SetPassword("Kuma-77 x\nKuma-77 x\n");
  EXPECT_EQ(set.status, 0) << set.messages;
  EXPECT_NE(set.messages.find("the login password is set"), std::string::npos) << set.messages;
  EXPECT_EQ(set.messages.find("Kuma"), std::string::npos) << "never shown";
  EXPECT_EQ(ModeOf(SettingsFile()), static_cast<mode_t>(S_IRUSR | S_IWUSR));
  EXPECT_TRUE(shell::PasswordAccepted(QStringLiteral("Kuma-77 x")));
  // With no password set the empty one is accepted, as the end of this test shows, so this checks
  // that setting a password shuts it out.
  EXPECT_FALSE(shell::PasswordAccepted(QString()));

  const Outcome clear = ClearPassword();
  EXPECT_EQ(clear.status, 0) << clear.messages;
  EXPECT_NE(clear.messages.find("accepts the empty password again"), std::string::npos);
  EXPECT_TRUE(shell::PasswordAccepted(QString()));
}

TEST(PasswordTool, WhatIsTypedIsWhatTheLoginChecks) {
  struct Case {
    std::string input;
    QString password;
  };
  // Each of these characters takes 4 bytes in UTF-8 and two units in a QString, so the password is
  // 1024 characters, 2048 units and 4096 bytes. It passes only if the limit counts characters.
  const std::string bears = [] {
    std::string s;
    for (int i = 0; i < 1024; ++i) s += "\xf0\x9f\x90\xbb";  // 1024 characters, 4096 bytes
    return s;
  }();
  const Case cases[] = {
      {"abc\r\nabc\r\n", QStringLiteral("abc")},  // a line end from another system
      {" a b \n a b \n", QStringLiteral(" a b ")},
      {bears + "\n" + bears + "\n", QString::fromUtf8(bears)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input.substr(0, 12));
    // Made anew for each case, so that a password stored by the case before cannot decide this
    // one.
    TemporarySettings settings;
    const Outcome run = SetPassword(c.input);
    EXPECT_EQ(run.status, 0) << run.messages;
    EXPECT_TRUE(shell::PasswordAccepted(c.password));
  }
}

TEST(PasswordTool, RefusesWhatTheLoginBoxCouldNotTake) {
  struct Case {
    std::string input;
    const char* says;
  };
  // One character over the longest password that is accepted.
  const std::string tooLong(1025, 'a');
  // The case with NUL gives its length, two lines of 6 bytes, because a string built from the bare
  // literal would end at the first NUL and hold only "ab".
  const Case cases[] = {
      {"", "no password read"},
      {"abc\n", "no password read"},
      {"abc\nabd\n", "the two passwords differ"},
      {tooLong + "\n" + tooLong + "\n", "longer than 1024 characters"},
      {std::string(100000, 'a'), "longer than 1024 characters"},  // no line end at all
      {"\xff\xfe\n\xff\xfe\n", "not valid UTF-8"},
      {"\xed\xa0\x80\n\xed\xa0\x80\n", "not valid UTF-8"},  // an encoded surrogate
      {std::string("ab\0cd\nab\0cd\n", 12), "NUL"},
      {"ab\tcd\nab\tcd\n", "control character"},
      {"ab\x1b[A\nab\x1b[A\n", "control character"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    TemporarySettings settings;
    const Outcome run = SetPassword(c.input);
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.messages.find(c.says), std::string::npos) << run.messages;
    EXPECT_NE(run.messages.find("nothing changed"), std::string::npos) << run.messages;
    EXPECT_FALSE(QFile::exists(SettingsFile())) << "nothing written";
  }
}

TEST(PasswordTool, SaysSoWhenTheSettingsCannotBeWritten) {
  {
    TemporarySettings settings;
    // Nothing can be created beneath a plain file, not even by root, so this half needs no change
    // of user.
    QFile file(SettingsFolder());  // a file in place of the settings folder
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const Outcome set = SetPassword("abc\nabc\n");
    EXPECT_NE(set.status, 0);
    EXPECT_NE(set.messages.find("the password was not stored"), std::string::npos) << set.messages;
    EXPECT_NE(set.messages.find(SettingsFile().toStdString()), std::string::npos) << set.messages;
    const Outcome clear = ClearPassword();
    EXPECT_NE(clear.status, 0);
    EXPECT_NE(clear.messages.find("the password was not cleared"), std::string::npos)
        << clear.messages;
  }
  {
    TemporarySettings settings;
    ASSERT_EQ(SetPassword("Neko9\nNeko9\n").status, 0);
    ChangeMode(SettingsFile(), S_IRUSR);  // read-only settings
    // Root may write to a read-only file, so the refusals below can only be seen as an ordinary
    // user.
    WithoutRoot asUser;
    const Outcome clear = ClearPassword();
    EXPECT_NE(clear.status, 0);
    EXPECT_NE(clear.messages.find("the password was not cleared"), std::string::npos)
        << clear.messages;
    const Outcome set = SetPassword("abc\nabc\n");
    EXPECT_NE(set.status, 0);
    // The file is still readable, so this shows that neither the failed clearing nor the failed
    // setting damaged what was stored.
    EXPECT_TRUE(shell::PasswordAccepted(QStringLiteral("Neko9"))) << "the old password stays";
    EXPECT_FALSE(shell::PasswordAccepted(QString()));
  }
}

}  // namespace
