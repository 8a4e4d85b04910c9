#pragma once

#include <future>
#include <string>

namespace platform {

struct HttpResponse {
  enum class Outcome {
    Ok,              // a 2xx status
    HttpError,       // the server answered with another status
    TransportError,  // no usable answer: refused URL, network failure, time-out, oversized body
  };

  Outcome outcome = Outcome::TransportError;
  long status = 0;  // the final status for Ok and HttpError; 0 for TransportError
  std::string body;
  std::string error;  // readable cause unless the outcome is Ok, e.g. "HTTP/1.1 404 Not Found"
};

/// An HTTP GET, blocking or started in the background. An interface so that callers can be tested
/// with fakes.
class HttpClient {
 public:
  virtual ~HttpClient() = default;
  virtual HttpResponse get(const std::string& url) = 0;
  /// Starts a GET and returns without waiting for it, so that several requests can be in flight at
  /// once; the answer is the same as get's. This default runs get before returning, which suits
  /// clients that answer at once.
  virtual std::future<HttpResponse> startGet(const std::string& url);
  /// False while the client is still being set up, when a GET started now would hold the caller until
  /// it is; true by default.
  virtual bool ready() const { return true; }
};

}  // namespace platform
