// Printing through the real printer while the print server accepts the connection and never
// answers: the press returns at once and every window keeps answering, a second press is
// refused rather than queued behind the first, and when the server goes away the job ends and
// says so on standard error. The server is a local socket that CUPS_SERVER points the CUPS
// client at; no CUPS server need run.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include "platform/seams.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/standard_error.h"

namespace {

// Listens on a port of 127.0.0.1, accepts when asked and never writes a byte.
class SilentPrintServer {
 public:
  SilentPrintServer() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    sockaddr* a = reinterpret_cast<sockaddr*>(&address);
    if (listener_ < 0 || bind(listener_, a, length) != 0 || listen(listener_, 16) != 0 ||
        getsockname(listener_, a, &length) != 0) {
      ADD_FAILURE() << "no local socket to listen on";
      return;
    }
    port_ = ntohs(address.sin_port);
  }
  ~SilentPrintServer() { GoAway(); }

  QByteArray Address() const { return "127.0.0.1:" + QByteArray::number(port_); }

  // The next client, once it has sent its request (its first line): it now waits for an
  // answer. False when none came before a generous deadline (a fault, not a timing).
  bool AcceptWaitingClient() {
    pollfd p{listener_, POLLIN, 0};
    if (poll(&p, 1, 60 * 1000) != 1) return false;
    const int client = accept(listener_, nullptr, nullptr);
    if (client < 0) return false;
    clients_.push_back(client);
    QByteArray request;
    char buffer[4096];
    while (!request.contains("\r\n")) {
      pollfd c{client, POLLIN, 0};
      if (poll(&c, 1, 60 * 1000) != 1) return false;
      const ssize_t n = read(client, buffer, sizeof buffer);
      if (n <= 0) return false;
      request.append(buffer, static_cast<qsizetype>(n));
    }
    return true;
  }

  // Closes every connection and the port: the client's next try is refused.
  void GoAway() {
    for (int client : clients_) close(client);
    clients_.clear();
    if (listener_ >= 0) close(listener_);
    listener_ = -1;
  }

 private:
  int listener_ = -1;
  quint16 port_ = 0;
  std::vector<int> clients_;
};

class PrintServerTest : public shell_test::ProgramTest {
 protected:
  PrintServerTest() {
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
