#pragma once

#include <chrono>
#include <cstddef>

#include "platform/net/HttpClient.h"

namespace platform {

struct HttpSettings {
  // Start-up makes two downloads at once; against a server that never answers they must not hold
  // the game for much more than one and a half seconds.
  std::chrono::milliseconds connectTimeout{1000};
  /// Covers the whole request, redirects included.
  std::chrono::milliseconds totalTimeout{1400};
  /// Larger bodies fail with "response too large".
  std::size_t maxBodyBytes = 1024 * 1024;
  int maxRedirects = 3;
};

/// HttpClient over libcurl. Only URLs that urlRefusal allows are requested, redirects included;
/// https certificates and host names are verified. Safe to use from several threads at once.
/// A started GET runs on a thread of its own that holds copies of the settings, so it may outlive
/// the client; dropping its future waits for it, which the total time-out bounds.
class CurlHttpClient : public HttpClient {
 public:
  explicit CurlHttpClient(HttpSettings settings = {});
  ~CurlHttpClient() override;

  HttpResponse get(const std::string& url) override;
  std::future<HttpResponse> startGet(const std::string& url) override;
  /// False while libcurl is being loaded: starting a thread waits for the loader meanwhile.
  bool ready() const override;

 private:
  HttpSettings settings_;
};

}  // namespace platform
