// The login password setting: only an Argon2id hash is kept; nothing at the settings file's path
// means the empty password; every other state of the settings accepts no password at all.
#include "shell/password.h"

#include <gtest/gtest.h>
#include <sodium.h>
#include <sys/stat.h>

#include <QFile>
#include <QSettings>
#include <cstring>
#include <functional>
#include <string>

#include "tests/shell/settings_files.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/standard_error.h"

namespace {

using shell_test::ChangeMode;
using shell_test::LinkToNothing;
using shell_test::ModeOf;
using shell_test::SettingsFile;
using shell_test::SettingsFolder;
using shell_test::TemporarySettings;
using shell_test::WithoutRoot;
using shell_test::WriteSettingsFile;
using test_support::CapturedStandardError;

// Checks how the login password is hashed, stored, read, cleared and refused, against settings
// files that each test builds for itself. A TemporarySettings object comes first in each test that
// touches settings, and helpers then write raw file contents or put links, folders, devices or
// permissions in the file's way. The shell functions are called on that state, and their answers
// are compared with what the file holds and what reached standard error. The central rule is that
// the empty password is accepted when nothing stands at the settings path, while a damaged or
// unreadable setting accepts no password.
QString StoredValue() { return QSettings().value(QStringLiteral("ExpectedPassword")).toString(); }

TEST(PasswordHash, IsArgon2idSaltedAndVerifies) {
  const auto first = shell::HashPassword(QStringLiteral("くま 123"));
  const auto second = shell::HashPassword(QStringLiteral("くま 123"));
  ASSERT_TRUE(first && second);
  // rfind with start position 0 can match at the very beginning only, so this is a test for the
  // prefix that names the Argon2id variant.
  EXPECT_EQ(first->rfind("$argon2id$", 0), 0u) << *first;
  // The salt is part of the hash text, so two hashes of one password differ and yet both verify.
  // Comparing hash texts can therefore never replace VerifyPassword.
  EXPECT_NE(*first, *second) << "each hash has its own salt";
  EXPECT_TRUE(shell::VerifyPassword(QStringLiteral("くま 123"), *first));
  EXPECT_TRUE(shell::VerifyPassword(QStringLiteral("くま 123"), *second));
  // Near misses: one character short, one too many, the blank dropped, the blank doubled, katakana
  // for hiragana, and nothing at all. Trimming or folding of any such kind before hashing would
  // let one of them through.
  for (const char* wrong : {"くま 12", "くま 1234", "くま123", "くま  123", "クマ 123", ""}) {
    EXPECT_FALSE(shell::VerifyPassword(QString::fromUtf8(wrong), *first)) << wrong;
  }
  // Text that cannot be parsed as a hash, and an empty one, count as a mismatch. An empty hash
  // must not match an empty password.
  EXPECT_FALSE(shell::VerifyPassword(QStringLiteral("くま 123"), "not a hash"));
  EXPECT_FALSE(shell::VerifyPassword(QString(), std::string()));
}

TEST(ExpectedPassword, WithoutSettingOnlyTheEmptyTextIsAccepted) {
  TemporarySettings settings;
  EXPECT_TRUE(shell::PasswordAccepted(QString()));
  // Blanks are characters like others, the ideographic one included, so they are not trimmed down
  // to the empty password.
  for (const char* typed : {" ", "\u3000", "a", "0"}) {
    EXPECT_FALSE(shell::PasswordAccepted(QString::fromUtf8(typed))) << typed;
  }
}

TEST(ExpectedPassword, StoredAsHashNeverInTheClear) {
  TemporarySettings settings;
  const QString password = QStringLiteral("Sensei-ひみつ 42");
  ASSERT_TRUE(shell::StoreExpectedPassword(password));

  EXPECT_TRUE(StoredValue().startsWith(QStringLiteral("$argon2id$")));
  const QByteArray file = settings.FileBytes();
  ASSERT_FALSE(file.isEmpty());
  EXPECT_FALSE(file.contains(password.toUtf8()));
  // The ASCII part is searched for by itself, because QSettings may write the Japanese characters
  // as escapes and the search for the whole password would then miss a copy in the clear.
  EXPECT_FALSE(file.contains("Sensei"));
  EXPECT_FALSE(StoredValue().contains(QStringLiteral("Sensei")));

  EXPECT_TRUE(shell::PasswordAccepted(password));
  // Upper and lower case, a trailing blank and the blank in the middle all count.
  for (const char* typed : {"", "sensei-ひみつ 42", "Sensei-ひみつ 42 ", "Sensei-ひみつ42"}) {
    EXPECT_FALSE(shell::PasswordAccepted(QString::fromUtf8(typed))) << typed;
  }
}

TEST(ExpectedPassword, ClearingGoesBackToTheEmptyPassword) {
  TemporarySettings settings;
  ASSERT_TRUE(shell::StoreExpectedPassword(QStringLiteral("abc")));
  shell::ClearExpectedPassword();
  // The key itself has to go. A key left behind with an empty value would be a damaged setting,
  // which accepts nothing.
  EXPECT_FALSE(QSettings().contains(QStringLiteral("ExpectedPassword")));
  EXPECT_TRUE(shell::PasswordAccepted(QString()));
  EXPECT_FALSE(shell::PasswordAccepted(QStringLiteral("abc")));

  // Setting the empty password is the same as clearing.
  ASSERT_TRUE(shell::StoreExpectedPassword(QStringLiteral("abc")));
  // Storing the empty password removes the setting instead of storing a hash of empty text, so
  // there is one form for "no password".
  ASSERT_TRUE(shell::StoreExpectedPassword(QString()));
  EXPECT_FALSE(QSettings().contains(QStringLiteral("ExpectedPassword")));
  EXPECT_TRUE(shell::PasswordAccepted(QString()));
}

TEST(ExpectedPassword, ValueThatIsNoHashAcceptsNothing) {
  TemporarySettings settings;
  // Written by hand in the clear: not taken as a password, and not as "no password" either.
  QSettings().setValue(QStringLiteral("ExpectedPassword"), QStringLiteral("abc"));
  EXPECT_FALSE(shell::PasswordAccepted(QStringLiteral("abc")));
  // Falling back to the empty password here would open the login to everybody as soon as the
  // setting was damaged.
  EXPECT_FALSE(shell::PasswordAccepted(QString()));
}

// A hash of ours of "Kuma5", made once.
const std::string& KumaHash() {
  // Argon2id is slow and takes much memory by design, so the many cases below share one hash. As a
  // function-local static it is made at the first call and lives to the end of the run.
  static const std::string hash = *shell::HashPassword(QStringLiteral("Kuma5"));
  return hash;
}

// Builds the file's bytes by hand instead of through QSettings, so that a case can hold forms
// QSettings itself would not write.
QByteArray Setting(const std::string& value) {
  return QByteArray("[General]\nExpectedPassword=") + QByteArray::fromStdString(value) + '\n';
}
// The quotes matter: a hash contains commas, as in "m=65536,t=2,", and QSettings splits an
// unquoted value at commas into a list.
QByteArray Quoted(const std::string& value) { return Setting('"' + value + '"'); }

// Our hash with one of its costs changed, still well formed.
std::string WithCost(const char* ours, const char* theirs) {
  // Works on a copy, since KumaHash hands out the shared original. The replacement may be longer
  // than what it replaces, as when ",t=2," becomes ",t=4294967295,". If the expected cost is not
  // in the hash, a failure is recorded and the hash comes back unchanged.
  std::string hash = KumaHash();
  const size_t at = hash.find(ours);
  EXPECT_NE(at, std::string::npos) << hash;
  if (at != std::string::npos) hash.replace(at, std::strlen(ours), theirs);
  return hash;
}

// A genuine hash of the same password by the other Argon2 variant. Since the password is right, a
// refusal can come from the variant alone. The buffer is filled with NUL-terminated text, so it
// converts directly to a string.
std::string Argon2iHash() {
  char out[crypto_pwhash_STRBYTES];
  EXPECT_EQ(crypto_pwhash_argon2i_str(out, "Kuma5", 5, crypto_pwhash_argon2i_OPSLIMIT_INTERACTIVE,
                                      crypto_pwhash_argon2i_MEMLIMIT_INTERACTIVE),
            0);
  return out;
}

struct SettingsCase {
  const char* how;
  std::function<void()> make;
  // The two flags are never both true: either nothing is set and the empty text opens the login,
  // or a hash is there and its password does. Both false means that the settings cannot be used.
  bool acceptsEmpty;
  bool acceptsKuma;
  bool clearMends;  // --clear-password brings the empty password back, or says why not
};

TEST(ExpectedPassword, OnlyAPathWhereNothingIsMeansTheEmptyPasswordAndAllElseFailsClosed) {
  // Returns a function that writes the bytes later. They are captured by value because the file
  // must be made inside the loop, after that round's TemporarySettings exists.
  const auto write = [](QByteArray bytes) { return [bytes] { WriteSettingsFile(bytes); }; };
  const SettingsCase cases[] = {
      {"no settings file", [] {}, true, false, true},
      {"no settings folder either", [] { QDir(SettingsFolder()).removeRecursively(); }, true, false,
       true},
      {"an empty file", write(""), false, false, true},
      {"a file of blank lines", write("\n \n"), false, false, true},
      {"a file holding only its group line", write("[General]\n"), false, false, true},
      {"a file without the setting", write("[General]\nOther=1\n"), false, false, true},
      {"a file of comments", write("; ExpectedPassword=\"\"\n"), false, false, true},
      {"a link to nothing in place of the file", [] { LinkToNothing(SettingsFile()); }, false,
       false, true},
      {"a link to nothing in place of the settings folder (a share not mounted)",
       [] { LinkToNothing(SettingsFolder()); }, false, false, true},
      {"a hash of ours", write(Quoted(KumaHash())), false, true, true},
      {"the hash without its quotes, read as a list", write(Setting(KumaHash())), false, false,
       true},
      {"@Invalid()", write(Setting("@Invalid()")), false, false, true},
      {"@Rect(...)", write(Setting("@Rect(0 0 10 10)")), false, false, true},
      {"our hash as bytes", write(Setting("@ByteArray(" + KumaHash() + ")")), false, false, true},
      {"an empty value", write(Setting("")), false, false, true},
      {"the password in the clear", write(Setting("abc")), false, false, true},
      {"a hash with a blank after it", write(Quoted(KumaHash() + " ")), false, false, true},
      {"a key without a value", write("[General]\nExpectedPassword\n"), false, false, true},
      {"a setting continued from the line before",
       write("[General]\nOther=1\\\nExpectedPassword=\"x\"\n"), false, false, true},
      {"a setting twice", write(Quoted(KumaHash()) + "ExpectedPassword=\"x\"\n"), false, false,
       true},
      {"our hash under a name written with escapes",
       write("[General]\nExpected%50assword=\"" + QByteArray::fromStdString(KumaHash()) + "\"\n"),
       false, false, true},
      {"our hash in the general section under another spelling",
       write("[GENERAL]\nExpectedPassword=\"" + QByteArray::fromStdString(KumaHash()) + "\"\n"),
       false, true, true},
      {"another section's setting of that name", write("[Other]\nExpectedPassword=1\n"), false,
       false, true},
      {"a quoted value elsewhere", write(Quoted(KumaHash()) + "[Other]\nName=\"a\"\n"), false,
       false, true},
      {"a hash costing 4294967295 passes", write(Quoted(WithCost(",t=2,", ",t=4294967295,"))),
       false, false, true},
      {"a hash costing 4 GiB", write(Quoted(WithCost("m=65536,", "m=4194304,"))), false, false,
       true},
      {"an Argon2i hash", write(Quoted(Argon2iHash())), false, false, true},
      {"a file over 1 MiB, our hash first",
       write(Quoted(KumaHash()) + QByteArray("; ").append(QByteArray(1024 * 1024, 'x')) + '\n'),
       false, false, true},
      {"a FIFO in place of the file",
       [] {
         // An ASSERT inside one of these functions leaves that function only; the checks in the
         // loop still run afterwards. Opening a FIFO for reading normally waits for a writer, so a
         // plain open would hang the login here.
         ASSERT_TRUE(QDir().mkpath(SettingsFolder()));
         ASSERT_EQ(::mkfifo(QFile::encodeName(SettingsFile()).constData(), 0600), 0);
       },
       false, false, false},
      {"a folder in place of the file", [] { ASSERT_TRUE(QDir().mkpath(SettingsFile())); }, false,
       false, false},
      {"a device in place of the file",
       [] {
         ASSERT_TRUE(QDir().mkpath(SettingsFolder()));
         // /dev/zero never comes to an end, so a reader that went on until the end of the file
         // would not return.
         ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), SettingsFile()));
       },
       false, false, false},
      {"a file in place of the folder",
       [] {
         QFile file(SettingsFolder());
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
       },
       false, false, false},
      {"an unreadable file",
       [] {
         WriteSettingsFile(Quoted(KumaHash()));
         // The mode is changed after the writing, which needs the access that is taken away here.
         // The file holds a good hash, so the refusal comes from its being unreadable.
         ChangeMode(SettingsFile(), 0);
       },
       false, false, false},
      {"an unreadable folder",
       [] {
         WriteSettingsFile(Quoted(KumaHash()));
         ChangeMode(SettingsFolder(), 0);
       },
       false, false, false},
      {"a read-only file",
       [] {
         WriteSettingsFile(Quoted(KumaHash()));
         // Reading still works, so the stored password is accepted; it is the clearing that has to
         // fail.
         ChangeMode(SettingsFile(), S_IRUSR);
       },
       false, true, false},
      {"a read-only folder",
       [] {
         WriteSettingsFile(Quoted(KumaHash()));
         // The execute bit lets the owner reach the file inside the folder; without the write bit
         // nothing in the folder can be created, renamed or removed.
         ChangeMode(SettingsFolder(), S_IRUSR | S_IXUSR);
       },
       false, true, false},
  };
  for (const SettingsCase& c : cases) {
    SCOPED_TRACE(c.how);
    TemporarySettings settings;
    c.make();
    // Root passes over permission bits, which would make the unreadable and read-only cases
    // meaningless. It comes after make, so the state is prepared with full rights first.
    WithoutRoot asUser;
    CapturedStandardError reasons;
    EXPECT_EQ(shell::PasswordAccepted(QString()), c.acceptsEmpty);
    EXPECT_EQ(shell::PasswordAccepted(QStringLiteral("Kuma5")), c.acceptsKuma);
    EXPECT_FALSE(shell::PasswordAccepted(QStringLiteral("abc")));
    EXPECT_EQ(shell::PasswordAccepted(QString()), c.acceptsEmpty) << "asked again";
    // Each refusal because of the settings says why, naming the file; a wrong password alone
    // is refused in silence.
    const QString written = reasons.Text();
    // For example, "an empty file" accepts neither password and is damaged, while "no settings
    // file" accepts the empty one and "a hash of ours" accepts Kuma5, so both of those stay silent
    // even as they refuse "abc".
    const bool damaged = !c.acceptsEmpty && !c.acceptsKuma;
    EXPECT_EQ(written.count(QStringLiteral("the login accepts no password")), damaged ? 4 : 0)
        << written.toStdString();
    EXPECT_EQ(written.contains(SettingsFile()), damaged) << written.toStdString();
    const shell::ExpectedPassword read = shell::ReadExpectedPassword();
    EXPECT_EQ(read.state == shell::ExpectedPassword::State::Unusable, damaged);
    if (damaged) {
      EXPECT_TRUE(written.contains(read.problem.japanese)) << written.toStdString();
      EXPECT_TRUE(written.contains(read.problem.english)) << written.toStdString();
    }

    platform::TerminalText problem;
    // Clearing succeeds for damaged contents too, since it has no need to understand them. It
    // fails where the path or its permissions stand in the way, and must then name the path and
    // leave the answers as they were.
    EXPECT_EQ(shell::ClearExpectedPassword(&problem), c.clearMends)
        << problem.Joined().toStdString();
    if (c.clearMends) {
      EXPECT_TRUE(shell::PasswordAccepted(QString()));
    } else {
      EXPECT_TRUE(problem.english.contains(SettingsFile())) << problem.Joined().toStdString();
      EXPECT_EQ(shell::PasswordAccepted(QString()), c.acceptsEmpty) << "nothing changed";
      EXPECT_EQ(shell::PasswordAccepted(QStringLiteral("Kuma5")), c.acceptsKuma);
    }
  }
}

TEST(ExpectedPassword, LivesInTheFileTheProgramsSettingsName) {
  TemporarySettings settings;
  // The shell works out the file's location apart from QSettings. If the two differed, a password
  // stored through one would be looked for in another place.
  EXPECT_EQ(QFile::decodeName(shell::SettingsFileLocation()), QSettings().fileName());
}

TEST(ExpectedPassword, StoredFileIsForItsOwnerOnly) {
  TemporarySettings settings;
  // With the folder gone, storing has to create the folder as well as the file.
  QDir(SettingsFolder()).removeRecursively();
  ASSERT_TRUE(shell::StoreExpectedPassword(QStringLiteral("Kuma5")));
  EXPECT_EQ(ModeOf(SettingsFile()), static_cast<mode_t>(S_IRUSR | S_IWUSR));

  // A file made readable by everyone before is made private when a password goes in.
  WriteSettingsFile("[General]\n");
  ChangeMode(SettingsFile(), 0644);
  ASSERT_TRUE(shell::StoreExpectedPassword(QStringLiteral("Kuma5")));
  // Storing tightens an existing file from 0644 to 0600 rather than keeping the mode it finds.
  EXPECT_EQ(ModeOf(SettingsFile()), static_cast<mode_t>(S_IRUSR | S_IWUSR));
  EXPECT_TRUE(shell::PasswordAccepted(QStringLiteral("Kuma5")));
}

TEST(ExpectedPassword, StoringWhereTheSettingsCannotTakeItFailsPlainly) {
  const std::function<void()> cases[] = {
      [] {  // a file in place of the folder
        QFile file(SettingsFolder());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      },
      [] {  // a FIFO in place of the file: refused without waiting for a writer
        ASSERT_TRUE(QDir().mkpath(SettingsFolder()));
        ASSERT_EQ(::mkfifo(QFile::encodeName(SettingsFile()).constData(), 0600), 0);
      },
      [] {  // a read-only file holding another password
        WriteSettingsFile(Quoted(KumaHash()));
        ChangeMode(SettingsFile(), S_IRUSR);
      },
      [] {  // a read-only folder
        WriteSettingsFile(Quoted(KumaHash()));
        ChangeMode(SettingsFolder(), S_IRUSR | S_IXUSR);
      },
  };
  int n = 0;
  for (const auto& make : cases) {
    // These cases have no names, so a failure is identified by its number, from 1 to 4 in the
    // order of the list.
    SCOPED_TRACE(++n);
    TemporarySettings settings;
    make();
    WithoutRoot asUser;
    platform::TerminalText problem;
    EXPECT_FALSE(shell::StoreExpectedPassword(QStringLiteral("Neko9"), &problem));
    EXPECT_TRUE(problem.english.contains(SettingsFile()) ||
                problem.english.contains(SettingsFolder()))
        << problem.Joined().toStdString();
    // A store that reports failure must not have taken effect, not even in part.
    EXPECT_FALSE(shell::PasswordAccepted(QStringLiteral("Neko9")));
  }
}

TEST(ExpectedPassword, PasswordsTheLoginBoxCannotTakeAreRefused) {
  struct Case {
    QString password;
    const char* problem;  // a part of the refusal, or nullptr for none
  };
  // This character lies above U+FFFF and takes two UTF-16 units in a QString. Repeated 1024 times
  // it has a size() of 2048, so a limit checked against size() would refuse it wrongly.
  const QString bear = QString::fromUcs4(U"\U0001F43B");
  // The refused characters include DEL (0x7F) and U+0085, control characters outside the range
  // below 0x20, and half of a surrogate pair, which is no character by itself. A trailing
  // ideographic blank is allowed and kept.
  const Case cases[] = {
      {QString(1024, QLatin1Char('a')), nullptr},
      {bear.repeated(1024), nullptr},  // 1024 characters, 2048 UTF-16 units
      {QStringLiteral("くま 123　"), nullptr},
      {QString(1025, QLatin1Char('a')), "longer than 1024 characters"},
      {QStringLiteral("ab") + QChar(0) + QStringLiteral("cd"), "NUL"},
      {QStringLiteral("ab\tcd"), "control character"},
      {QStringLiteral("ab\x1b"), "control character"},
      {QStringLiteral("ab\x7f"), "control character"},
      {QStringLiteral("ab") + QChar(0x85), "control character"},
      {QString(QChar(0xD800)), "not valid text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.password.left(20).toStdString());
    const platform::TerminalText problem = shell::PasswordProblem(c.password);
    // A password without a problem is checked no further here; storing is tried for the refused
    // ones alone.
    if (!c.problem) {
      EXPECT_TRUE(problem.isEmpty()) << problem.Joined().toStdString();
      continue;
    }
    EXPECT_TRUE(problem.english.contains(QString::fromUtf8(c.problem)))
        << problem.Joined().toStdString();
    TemporarySettings settings;
    platform::TerminalText stored;
    EXPECT_FALSE(shell::StoreExpectedPassword(c.password, &stored));
    // Storing applies the same check as PasswordProblem and passes on its text unchanged, before
    // anything touches the settings, so not even an empty file is left behind.
    EXPECT_EQ(stored.Joined(), problem.Joined());
    EXPECT_FALSE(QFile::exists(SettingsFile())) << "nothing written";
  }
}

}  // namespace
