/*
 * Implements a raw socket server for testing clients against answers that never finish. The
 * constructor binds a port and starts an accepting thread, which gives each connection a thread of
 * its own running serve(). All of them watch stopping_, which the destructor sets before joining
 * them.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

/// A loopback server that misbehaves below HTTP: to every connection it sends `head`, then `repeated`
/// every `interval`, for as long as the client listens. One byte repeated every second makes a drip;
/// a header line repeated makes endless headers.
class ScriptedServer {
 public:
  ScriptedServer(std::string head, std::string repeated, std::chrono::milliseconds interval)
      : head_(std::move(head)),
        repeated_(std::move(repeated)),
        interval_(interval),
        fd_(socket(AF_INET, SOCK_STREAM, 0)) {
    // The port stays 0, so the system picks a free one; getsockname then writes the chosen port
    // back into this address.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // If any step fails, port_ stays -1 and no thread starts, which bound() reports.
    if (fd_ >= 0 && bind(fd_, generic, length) == 0 && listen(fd_, 16) == 0 &&
        getsockname(fd_, generic, &length) == 0) {
      port_ = ntohs(address.sin_port);
      acceptor_ = std::thread([this] { acceptLoop(); });
    }
  }
  ~ScriptedServer() {
    // The acceptor is joined first, so no connection can be added while the list is being joined.
    // The listening socket is closed last because the acceptor polls it.
    stopping_ = true;
    if (acceptor_.joinable()) acceptor_.join();
    std::lock_guard lock(mutex_);
    for (std::thread& connection : connections_) connection.join();
    if (fd_ >= 0) close(fd_);
  }
  ScriptedServer(const ScriptedServer&) = delete;
  ScriptedServer& operator=(const ScriptedServer&) = delete;

  std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  bool bound() const { return port_ > 0; }

 private:
  // Limits each wait, so both loops notice stopping_ within about this time.
  static constexpr int kPollMs = 20;

  void acceptLoop() {
    while (!stopping_) {
      pollfd waiting{fd_, POLLIN, 0};
      if (poll(&waiting, 1, kPollMs) <= 0) continue;
      const int connection = accept(fd_, nullptr, nullptr);
      if (connection < 0) continue;
      std::lock_guard lock(mutex_);
      connections_.emplace_back([this, connection] { serve(connection); });
    }
  }

  void serve(int connection) {
    bool open = send(connection, head_);
    auto next = std::chrono::steady_clock::now();
    while (open && !stopping_) {
      // Counts from the previous due time and not from now, so delays do not add up: with a 1000
      // ms interval the sends fall due at 1, 2 and 3 seconds.
      next += interval_;
      while (!stopping_ && std::chrono::steady_clock::now() < next)
        std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
      open = send(connection, repeated_);
    }
    close(connection);
  }

  // No SIGPIPE when the client has hung up: the send just fails.
  static bool send(int connection, const std::string& bytes) {
    // Empty text counts as success, since sending zero bytes returns 0 and would look like a
    // closed connection.
    return bytes.empty() || ::send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL) > 0;
  }

  const std::string head_;
  const std::string repeated_;
  const std::chrono::milliseconds interval_;
  int fd_;
  int port_ = -1;
  std::atomic<bool> stopping_ = false;
  std::thread acceptor_;
  std::mutex mutex_;
  std::vector<std::thread> connections_;
};

}  // namespace testing_support
