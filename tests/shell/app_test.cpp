// The program's command line: no display, and the teacher's password options, which work
// without one. Runs the real program binary.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace {

// Each test runs the program as a separate process through Start, which returns how it ended and
// what it printed, and then reads the settings file to see what the run left behind. Runs within
// one test share a temporary folder, so a later run finds what an earlier one stored. Tests share
// nothing, as the fixture is built anew for each.
struct Outcome {
  int exitCode;
  QProcess::ExitStatus status;
  QByteArray out;
};

class ProgramBinary : public ::testing::Test {
 protected:
  // No display of any kind; settings in a folder of the test's own.
  Outcome Start(const QStringList& args, const QByteArray& input = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
      env.remove(QString::fromUtf8(name));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config_.path());
    env.insert(QStringLiteral("HOME"), config_.path());
    QProcess process;
    process.setProcessEnvironment(env);
    // Standard error is merged in, so the checks on out cover both streams.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral(PERNO_BINARY), args);
    EXPECT_TRUE(process.waitForStarted());
    process.write(input);
    // End of input lets a program still waiting for another line stop instead of hanging until the
    // timeout.
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitCode(), process.exitStatus(), process.readAll()};
  }
  QString ConfigFolder() const { return config_.path(); }
  // A missing file reads as empty, so a check that something is absent also passes when no file
  // was written.
  QByteArray Settings() const {
    QFile file(config_.filePath(QStringLiteral("Korvi/perno.conf")));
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
  // A differing second entry, a missing one, and no input at all. The three runs share one folder,
  // so a password stored by the first would fail the later checks too.
  for (const QByteArray& input : {QByteArray("abc\nabd\n"), QByteArray("abc\n"), QByteArray()}) {
    const Outcome run = Start({QStringLiteral("--set-password")}, input);
    EXPECT_NE(run.exitCode, 0) << input.toStdString();
    EXPECT_FALSE(Settings().contains("ExpectedPassword")) << input.toStdString();
  }
}

TEST_F(ProgramBinary, PasswordOptionsThatCannotStoreSayItAndFail) {
  // A plain file of that name keeps the folder from being created even for root, whom removed
  // write permission would not stop.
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

}  // namespace
