#pragma once
// A print server that never answers, for printing towards a server that hangs: a port of
// 127.0.0.1 that takes connections and never writes a byte. Clients it has not accepted wait
// in the kernel's backlog. No CUPS server need run: CUPS_SERVER points the CUPS client at
// Address().

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QByteArray>
#include <vector>

namespace test_support {

class SilentPrintServer {
 public:
  SilentPrintServer() : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    sockaddr* a = reinterpret_cast<sockaddr*>(&address);
    if (listener_ >= 0 && bind(listener_, a, length) == 0 && listen(listener_, 16) == 0 &&
        getsockname(listener_, a, &length) == 0) {
      port_ = ntohs(address.sin_port);
    }
  }
  ~SilentPrintServer() { GoAway(); }
  SilentPrintServer(const SilentPrintServer&) = delete;
  SilentPrintServer& operator=(const SilentPrintServer&) = delete;

  // Whether it got a port to listen on.
  bool Listening() const { return port_ != 0; }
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
  int listener_;
  quint16 port_ = 0;
  std::vector<int> clients_;
};

}  // namespace test_support
