#pragma once

#include <httplib.h>

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

/// A configuration server on a free loopback port, serving from its own thread for the test's
/// lifetime. Unknown paths answer 404.
class ConfigServer {
 public:
  ConfigServer() {
    server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      std::lock_guard lock(mutex_);
      requests_.push_back(request.target);
      const auto found = files_.find(request.path);
      if (found == files_.end()) {
        response.status = 404;
        return;
      }
      response.status = found->second.status;
      response.set_content(found->second.body, "application/json");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() is ignored until the accept loop runs, so the destructor could otherwise hang.
    while (port_ > 0 && !server_.is_running()) std::this_thread::yield();
  }
  ~ConfigServer() {
    server_.stop();
    thread_.join();
  }
  ConfigServer(const ConfigServer&) = delete;
  ConfigServer& operator=(const ConfigServer&) = delete;

  /// Serves `body` with `status` at `path` ("/AdsMediation/com.kesto.squadfire.json").
  void serve(const std::string& path, std::string body, int status = 200) {
    std::lock_guard lock(mutex_);
    files_[path] = {status, std::move(body)};
  }
  /// "http://127.0.0.1:PORT/".
  std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  /// Every request's target (path and query), in order.
  std::vector<std::string> requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }

 private:
  struct File {
    int status;
    std::string body;
  };

  httplib::Server server_;
  int port_ = -1;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::map<std::string, File> files_;
  std::vector<std::string> requests_;
};

}  // namespace testing_support
