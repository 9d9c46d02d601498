// The program's command line: its options, no display, and the teacher's password options,
// which work without one. Runs the real program binary.
#include <dirent.h>
#include <ftw.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

#include "tests/shell/terminal_lines.h"

namespace {

// What one run left behind. The exit code means something only if status is NormalExit; out holds
// standard output and standard error together, in the order they arrived.
struct Outcome {
  int exitCode;
  QProcess::ExitStatus status;
  QByteArray out;
};

// Each test gets its own fixture and so an empty settings folder, while all runs within one test
// share it: a password set by one Start is there for the next to clear.
class ProgramBinary : public ::testing::Test {
 protected:
  // No display of any kind; settings in a folder of the test's own. `shell` is a line of sh
  // run first, in the program's environment.
  Outcome Start(const QStringList& args, const QByteArray& input = {},
                const QStringList& variables = {}, const QString& shell = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Removed before the caller's variables go in, so a case can put one back, such as
    // QT_QPA_PLATFORM=offscreen.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
      env.remove(QString::fromUtf8(name));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config_.path());
    env.insert(QStringLiteral("HOME"), config_.path());
    env.insert(QStringLiteral("TEST_FOLDER"), config_.path());
    // Each entry must be NAME=VALUE and is split at its first equals sign: "DISPLAY=:32000" gives
    // DISPLAY and ":32000". An entry replaces a value set above, which is how a test swaps
    // TEST_FOLDER.
    for (const QString& variable : variables) {
      const qsizetype equals = variable.indexOf(QLatin1Char('='));
      env.insert(variable.left(equals), variable.mid(equals + 1));
    }
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (shell.isEmpty()) {
      process.start(QStringLiteral(PERNO_BINARY), args);
    } else {
      // After sh -c and the script, the next argument becomes $0 and the rest $@, so the binary
      // and its arguments arrive unsplit, spaces included. exec replaces the shell, so exit code,
      // signal status and input belong to the program itself.
      process.start(
          QStringLiteral("/bin/sh"),
          QStringList{QStringLiteral("-c"), shell + QStringLiteral("; exec \"$0\" \"$@\""),
                      QStringLiteral(PERNO_BINARY)} +
              args);
    }
    EXPECT_TRUE(process.waitForStarted());
    process.write(input);
    // Gives the program an end of input. Without it, a run that asks for more lines than the test
    // supplies would wait until the timeout.
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitCode(), process.exitStatus(), process.readAll()};
  }
  QString ConfigFolder() const { return config_.path(); }
  QByteArray Settings() const {
    QFile file(config_.filePath(QStringLiteral("Korvi/perno.conf")));
    // A file that is missing or cannot be opened reads as empty, so checks that something is not
    // stored also hold when there is no file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

 private:
  QTemporaryDir config_;
};

TEST_F(ProgramBinary, WithoutDisplaySaysSoAndFails) {
  const Outcome run = Start({});
  EXPECT_EQ(run.status, QProcess::NormalExit) << "no crash, no abort";
  EXPECT_NE(run.exitCode, 0);
  EXPECT_TRUE(run.out.contains("display")) << run.out.toStdString();
}

TEST_F(ProgramBinary, SetPasswordStoresOnlyTheHashAndClearForgetsIt) {
  // The two lines are the password and its repetition. The checks look for "Kuma" alone, so that
  // part of the password showing up is caught as well.
  const Outcome set = Start({QStringLiteral("--set-password")}, "Kuma-77 x\nKuma-77 x\n");
  EXPECT_EQ(set.exitCode, 0) << set.out.toStdString();
  EXPECT_FALSE(set.out.contains("Kuma")) << "never shown";
  const QByteArray stored = Settings();
  EXPECT_TRUE(stored.contains("ExpectedPassword")) << stored.toStdString();
  EXPECT_TRUE(stored.contains("$argon2id$")) << stored.toStdString();
  EXPECT_FALSE(stored.contains("Kuma")) << "never in the clear";

  const Outcome clear = Start({QStringLiteral("--clear-password")});
  EXPECT_EQ(clear.exitCode, 0) << clear.out.toStdString();
  EXPECT_FALSE(Settings().contains("ExpectedPassword"));
}

TEST_F(ProgramBinary, SetPasswordRefusesTwoDifferentEntries) {
  // A repetition that differs, one that is missing, and no entry at all; the last two depend on
  // the input being closed.
  for (const QByteArray& input : {QByteArray("abc\nabd\n"), QByteArray("abc\n"), QByteArray()}) {
    const Outcome run = Start({QStringLiteral("--set-password")}, input);
    EXPECT_NE(run.exitCode, 0) << input.toStdString();
    EXPECT_FALSE(Settings().contains("ExpectedPassword")) << input.toStdString();
  }
}

TEST_F(ProgramBinary, PasswordOptionsThatCannotStoreSayItAndFail) {
  // A plain file under the folder's name stops the folder from being created even for root, whom
  // folder permissions would not stop.
  QFile blocking(ConfigFolder() + QStringLiteral("/Korvi"));  // a file where the folder goes
  ASSERT_TRUE(blocking.open(QIODevice::WriteOnly));
  blocking.close();
  const Outcome set = Start({QStringLiteral("--set-password")}, "abc\nabc\n");
  EXPECT_EQ(set.status, QProcess::NormalExit);
  EXPECT_NE(set.exitCode, 0);
  EXPECT_TRUE(set.out.contains("the password was not stored")) << set.out.toStdString();
  const Outcome clear = Start({QStringLiteral("--clear-password")});
  EXPECT_NE(clear.exitCode, 0);
  EXPECT_TRUE(clear.out.contains("the password was not cleared")) << clear.out.toStdString();
}

// Whether every line the program wrote is a message in Japanese with the English after it.
bool EveryLineJapaneseThenEnglish(const QByteArray& out) {
  // Trimming drops the final newline, which would otherwise add an empty last line. Output that is
  // wholly empty still gives one empty line to judge.
  for (const QString& line : QString::fromUtf8(out).trimmed().split(QLatin1Char('\n'))) {
    if (!shell_test::JapaneseThenEnglish(line)) return false;
  }
  return true;
}

TEST_F(ProgramBinary, CommandLineOptions) {
  struct Case {
    QStringList args;
    QStringList variables;
    bool succeeds;
    std::vector<const char*> says;
    const char* neverSays;
  };
  // Everything in says must appear, while neverSays must not and is null where nothing is ruled
  // out. For "--frobnicate" without a display, the absence of "DISPLAY" shows that the bad option
  // is reported rather than the missing display.
  const Case cases[] = {
      {{"--help"},
       {},
       true,
       {"--help", "--version", "--set-password", "--clear-password"},
       nullptr},
      {{"-h"}, {}, true, {"--set-password"}, nullptr},
      {{"--version"}, {}, true, {"ペルノ (perno) 1.0.0\n"}, nullptr},
      {{"-platform", "offscreen", "--version"}, {}, true, {"ペルノ (perno) 1.0.0\n"}, nullptr},
      {{"--frobnicate"}, {}, false, {"frobnicate", "perno --help"}, "DISPLAY"},
      {{"--frobnicate"}, {"QT_QPA_PLATFORM=offscreen"}, false, {"frobnicate"}, nullptr},
      {{"-x", "--set-password"}, {}, false, {"'x'"}, "新しいパスワード"},
      {{"drill.txt"}, {}, false, {"drill.txt"}, "DISPLAY"},
      {{"--set-password", "--clear-password"},
       {},
       false,
       {"--set-password and --clear-password cannot be used together"},
       "新しいパスワード"},
      {{}, {}, false, {"no display", "DISPLAY"}, nullptr},
      {{}, {"DISPLAY=:32000"}, false, {"no display", "the window system says"}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString() + " " + c.variables.join(' ').toStdString());
    // The input is empty and closed, so even the cases with --set-password cannot wait for an
    // entry.
    const Outcome run = Start(c.args, {}, c.variables);
    EXPECT_EQ(run.status, QProcess::NormalExit) << "no crash, no abort";
    EXPECT_EQ(run.exitCode == 0, c.succeeds) << run.out.toStdString();
    for (const char* said : c.says) {
      EXPECT_TRUE(run.out.contains(said)) << said << "\n" << run.out.toStdString();
    }
    if (c.neverSays) {
      EXPECT_FALSE(run.out.contains(c.neverSays)) << run.out.toStdString();
    }
    // The case with DISPLAY=:32000 is left out because its output also passes on what the window
    // system says.
    if (!c.succeeds && !c.variables.contains(QStringLiteral("DISPLAY=:32000"))) {
      EXPECT_TRUE(EveryLineJapaneseThenEnglish(run.out)) << run.out.toStdString();
    }
    // The cases share one settings folder, so a file written by any of them would be noticed here.
    EXPECT_TRUE(Settings().isEmpty()) << "nothing written";
  }
}

// The names in a folder, as the file system holds them.
std::vector<QByteArray> NamesIn(const QByteArray& folder) {
  std::vector<QByteArray> names;
  // A folder that cannot be opened gives an empty list. The names come in the order of the file
  // system, so compare them directly only where at most one is expected.
  if (DIR* dir = ::opendir(folder.constData())) {
    while (const dirent* entry = ::readdir(dir)) {
      // Copied at once, because the next readdir may overwrite the entry.
      const QByteArray name(entry->d_name);
      if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(dir);
  }
  return names;
}

// Removes a folder and all it holds by the file system's bytes (QDir would name them as text,
// and miss a name that is not valid UTF-8).
void RemoveTree(const QByteArray& folder) {
  ::nftw(
      folder.constData(),
      [](const char* path, const struct stat*, int, FTW*) { return ::remove(path); }, 16,
      FTW_DEPTH | FTW_PHYS);
}

TEST_F(ProgramBinary, SettingsStayInAHomeFolderWhoseNameIsNotUtf8) {
  // The escape ends before "r", which is no hexadecimal digit, so this is the single byte 0xFC,
  // which never occurs in valid UTF-8.
  const QByteArray jurgen = "j\xfcrgen";  // "jürgen" in Latin-1
  struct Case {
    const char* how;
    QString shell;        // names the folder by its bytes: printf writes \374 as 0xFC
    QByteArray settings;  // the settings file, below the test's folder
  };
  // The folder is named in the shell because the process environment is set from QString, which
  // cannot carry that byte. The first case unsets XDG_CONFIG_HOME, which Start always sets, so
  // that the settings go below HOME in .config.
  const Case cases[] = {
      {"the home folder",
       QStringLiteral("unset XDG_CONFIG_HOME; HOME=\"$TEST_FOLDER/$(printf 'j\\374rgen')\""),
       jurgen + "/.config/Korvi/perno.conf"},
      {"the configuration folder",
       QStringLiteral("XDG_CONFIG_HOME=\"$TEST_FOLDER/$(printf 'j\\374rgen')/conf\""),
       jurgen + "/conf/Korvi/perno.conf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    QTemporaryDir base;
    const QByteArray folder = QFile::encodeName(base.path());
    // Only the oddly named folder is made here; .config or conf below it is left for the program
    // to create.
    ASSERT_EQ(::mkdir((folder + '/' + jurgen).constData(), 0700), 0);
    const QStringList variables{QStringLiteral("TEST_FOLDER=") + base.path()};
    const QByteArray settings = folder + '/' + c.settings;

    const Outcome set =
        Start({QStringLiteral("--set-password")}, "Kuma5\nKuma5\n", variables, c.shell);
    EXPECT_EQ(set.exitCode, 0) << set.out.toStdString();
    struct stat info {};
    EXPECT_EQ(::stat(settings.constData(), &info), 0) << "the settings file inside the folder";
    // A program that turned the name into text and back would create a second folder with a
    // slightly different name next to this one, and the list would have two entries.
    EXPECT_EQ(NamesIn(folder), std::vector<QByteArray>{jurgen}) << "no folder beside it";

    // Clearing finds the same file.
    const Outcome clear = Start({QStringLiteral("--clear-password")}, {}, variables, c.shell);
    EXPECT_EQ(clear.exitCode, 0) << clear.out.toStdString();
    EXPECT_NE(::stat(settings.constData(), &info), 0) << "removed";
    EXPECT_EQ(NamesIn(folder), std::vector<QByteArray>{jurgen});
    // Has to run while base still exists, so that its own removal finds nothing but an empty
    // folder.
    RemoveTree(folder + '/' + jurgen);
  }
}

}  // namespace
