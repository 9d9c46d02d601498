// Printing through the real printer while the print server accepts the connection and never
// answers: the press returns at once and every window keeps answering, a second press is
// refused rather than queued behind the first, and when the server goes away the job ends and
// says so on standard error. The server is a local socket that CUPS_SERVER points the CUPS
// client at; no CUPS server need run.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include "platform/seams.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/silent_print_server.h"
#include "tests/support/standard_error.h"

namespace {

using test_support::SilentPrintServer;

class PrintServerTest : public shell_test::ProgramTest {
 protected:
  PrintServerTest() {
    EXPECT_TRUE(server.Listening()) << "no local socket to listen on";
    qputenv("CUPS_SERVER", server.Address());
    program.ShowMenu();
  }
  ~PrintServerTest() override {
    server.GoAway();
    platform::WaitForPrintJobs();
    qunsetenv("CUPS_SERVER");
  }
  SilentPrintServer server;
};

TEST_F(PrintServerTest, PressReturnsAtOnceAndASecondPressIsNotQueued) {
  ASSERT_TRUE(program.Menu().IsVisible());
  test_support::CapturedStandardError stderrText;

  QTest::mouseClick(program.Menu().PrintButton(), Qt::LeftButton);
  EXPECT_EQ(platform::PrintJobsPending(), 1) << "the press returned before the job ended";
  ASSERT_TRUE(server.AcceptWaitingClient()) << "the job asks the print server";

  // The window answers while the job waits: a second press, and the guide opening.
  QTest::mouseClick(program.Menu().PrintButton(), Qt::LeftButton);
  EXPECT_EQ(platform::PrintJobsPending(), 1);
  EXPECT_TRUE(stderrText.Text().contains(QStringLiteral("perno: 前の印刷がまだ終わっていない")))
      << stderrText.Text().toStdString();
  QTest::mouseClick(program.Menu().MenuButton(shell::MainMenu::kGuideButton), Qt::LeftButton);
  EXPECT_TRUE(program.Guide().IsVisible());

  // The server goes: the job ends, prints nothing and says so.
  server.GoAway();
  platform::WaitForPrintJobs();
  EXPECT_EQ(platform::PrintJobsPending(), 0);
  const QString said = stderrText.Text();
  EXPECT_TRUE(said.contains(QStringLiteral("perno: 印刷できませんでした。")) &&
              said.contains(QStringLiteral(" (could not print: ")))
      << said.toStdString();
  EXPECT_TRUE(program.Menu().IsVisible()) << "the program goes on";
}

// The program ends with its job still waiting for the server: it does not wait for the server,
// and neither crashes nor leaks (the sanitized build checks the end).
TEST(PrintPendingAtExit, TheProgramEndsWithoutWaitingForTheServer) {
  SilentPrintServer server;
  EXPECT_TRUE(server.Listening()) << "no local socket to listen on";
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("CUPS_SERVER"), QString::fromLatin1(server.Address()));
  program.setProcessEnvironment(env);
  program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  program.start(QStringLiteral(PRINT_PENDING_AT_EXIT), {});
  ASSERT_TRUE(program.waitForStarted());
  ASSERT_TRUE(server.AcceptWaitingClient()) << "the job asks the print server";

  program.write("end\n");
  program.closeWriteChannel();
  // The server never answers; a program that waited for it would outlast this deadline.
  ASSERT_TRUE(program.waitForFinished(60 * 1000)) << "the program waits for the print server";
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "no crash";
  EXPECT_EQ(program.exitCode(), 0);
}

}  // namespace
