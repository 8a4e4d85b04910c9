#pragma once

#include <functional>
#include <string>

namespace platform {

/// Facts about the running application and the two ways to leave it: opening a link outside the
/// game and quitting.
class Application {
 public:
  /// What actually opens a link (the desktop backend hands it to the system without a shell; the
  /// headless backend only records it).
  using UrlOpener = std::function<void(const std::string& url)>;

  const std::string& identifier() const { return identifier_; }
  const std::string& version() const { return version_; }
  void setIdentity(std::string identifier, std::string version);

  void setUrlOpener(UrlOpener opener) { urlOpener_ = std::move(opener); }
  void openUrl(const std::string& url);

  /// Asks the engine to quit at the end of the frame.
  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  void setTraceHook(std::function<void(const char* kind, const std::string&)> hook) {
    trace_ = std::move(hook);
  }

 private:
  std::string identifier_ = "app";
  std::string version_ = "0.0.0";
  UrlOpener urlOpener_;
  bool quitRequested_ = false;
  std::function<void(const char*, const std::string&)> trace_;
};

}  // namespace platform
