#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

namespace testing_support {

/// A loopback port that never answers. Listening, the kernel completes TCP handshakes and then nobody
/// speaks: a server that hangs. Not listening, connections to it are refused.
class SilentServer {
 public:
  explicit SilentServer(bool listening = true) : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    const bool ready = fd_ >= 0 && bind(fd_, generic, length) == 0 && (!listening || listen(fd_, 8) == 0) &&
                       getsockname(fd_, generic, &length) == 0;
    port_ = ready ? ntohs(address.sin_port) : -1;
  }
  ~SilentServer() {
    if (fd_ >= 0) close(fd_);
  }
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;

  std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  bool bound() const { return port_ > 0; }

 private:
  int fd_;
  int port_ = -1;
};

}  // namespace testing_support
