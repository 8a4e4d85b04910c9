#pragma once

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

/// A blocking HTTP GET. An interface so that callers can be tested with fakes.
class HttpClient {
 public:
  virtual ~HttpClient() = default;
  virtual HttpResponse get(const std::string& url) = 0;
};

}  // namespace platform
