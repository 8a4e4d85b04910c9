#include "platform/backend/CurlHttpClient.h"

#include <algorithm>
#include <future>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/net/CurlErrorText.h"
#include "platform/net/CurlLibrary.h"
#include "platform/net/UrlPolicy.h"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

HttpResponse transportError(std::string error) {
  return {HttpResponse::Outcome::TransportError, 0, {}, std::move(error)};
}

std::optional<std::string> settingsProblem(const HttpSettings& settings) {
  // curl reads a time-out of 0 as "none at all", which would let a dead server block the game.
  if (settings.connectTimeout <= milliseconds::zero() || settings.totalTimeout <= milliseconds::zero()) {
    return "HTTP time-outs must be positive";
  }
  if (settings.maxRedirects < 0) return "the HTTP redirect limit must not be negative";
  return std::nullopt;
}

// What one request of a possibly redirected GET collects through curl's callbacks.
struct Exchange {
  explicit Exchange(std::size_t bodyLimit) : maxBodyBytes(bodyLimit) {}

  const std::size_t maxBodyBytes;
  std::string body;
  std::string statusLine;
  bool bodyTooLarge = false;
  char curlError[CURL_ERROR_SIZE] = {};
};

std::size_t collectBody(char* data, std::size_t size, std::size_t count, void* context) {
  auto& exchange = *static_cast<Exchange*>(context);
  const std::size_t bytes = size * count;
  if (bytes > exchange.maxBodyBytes - exchange.body.size()) {
    exchange.bodyTooLarge = true;
    return 0;  // makes curl abort the transfer
  }
  exchange.body.append(data, bytes);
  return bytes;
}

std::size_t collectStatusLine(char* data, std::size_t size, std::size_t count, void* context) {
  std::string_view line(data, size * count);
  // Interim answers such as "100 Continue" come first; the last status line is the one that counts.
  if (line.starts_with("HTTP/")) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    static_cast<Exchange*>(context)->statusLine = line;
  }
  return size * count;
}

bool configure(const CurlLibrary& lib, CURL* curl, const std::string& url, const HttpSettings& settings,
               milliseconds budget, Exchange& exchange) {
  bool configured = true;
  const auto set = [&](CURLoption option, auto value) {
    configured = configured && lib.easy_setopt(curl, option, value) == CURLE_OK;
  };
  set(CURLOPT_URL, url.c_str());
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects are followed by hand so that every hop passes the URL policy.
  set(CURLOPT_FOLLOWLOCATION, 0L);
  set(CURLOPT_SSL_VERIFYPEER, 1L);
  set(CURLOPT_SSL_VERIFYHOST, 2L);
  // A proxy taken from the environment must not see requests meant for this machine.
  set(CURLOPT_NOPROXY, "localhost,127.0.0.0/8,::1");
  // Time-outs by signal are unsafe when several threads make requests.
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::min(settings.connectTimeout, budget).count()));
  set(CURLOPT_TIMEOUT_MS, static_cast<long>(budget.count()));
  set(CURLOPT_ERRORBUFFER, exchange.curlError);
  set(CURLOPT_WRITEFUNCTION, collectBody);
  set(CURLOPT_WRITEDATA, &exchange);
  set(CURLOPT_HEADERFUNCTION, collectStatusLine);
  set(CURLOPT_HEADERDATA, &exchange);
  return configured;
}

std::string failureText(const CurlLibrary& lib, CURLcode code, const Exchange& exchange) {
  if (exchange.bodyTooLarge) {
    return "response too large: more than " + std::to_string(exchange.maxBodyBytes) + " bytes";
  }
  return withoutElapsedTime(exchange.curlError[0] != '\0' ? exchange.curlError : lib.easy_strerror(code));
}

HttpResponse answer(long status, Exchange& exchange) {
  if (status >= 200 && status < 300) return {HttpResponse::Outcome::Ok, status, std::move(exchange.body), {}};
  std::string error =
      exchange.statusLine.empty() ? "HTTP status " + std::to_string(status) : exchange.statusLine;
  return {HttpResponse::Outcome::HttpError, status, std::move(exchange.body), std::move(error)};
}

struct Hop {
  HttpResponse response;
  std::string redirectTarget;  // empty unless the server redirected
};

Hop requestOnce(const CurlLibrary& lib, const std::string& url, const HttpSettings& settings,
                milliseconds budget) {
  const std::unique_ptr<CURL, decltype(lib.easy_cleanup)> curl(lib.easy_init(), lib.easy_cleanup);
  Exchange exchange(settings.maxBodyBytes);
  if (!curl || !configure(lib, curl.get(), url, settings, budget, exchange)) {
    return {transportError("could not set up an HTTP request"), {}};
  }
  const CURLcode code = lib.easy_perform(curl.get());
  if (code != CURLE_OK) return {transportError(failureText(lib, code, exchange)), {}};
  long status = 0;
  char* location = nullptr;
  lib.easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
  lib.easy_getinfo(curl.get(), CURLINFO_REDIRECT_URL, &location);
  return {answer(status, exchange), location ? location : ""};
}

HttpResponse fetch(const std::string& url, const HttpSettings& settings) {
  std::string unavailable;
  const CurlLibrary* lib = CurlLibrary::get(&unavailable);
  if (!lib) return transportError(unavailable);
  if (auto problem = settingsProblem(settings)) return transportError(*problem);
  if (auto refusal = urlRefusal(url)) return transportError(*refusal);

  const Clock::time_point deadline = Clock::now() + settings.totalTimeout;
  std::string current = url;
  for (int redirects = 0;; ++redirects) {
    const auto budget = std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
    if (budget <= milliseconds::zero()) return transportError("timed out while following redirects");
    Hop hop = requestOnce(*lib, current, settings, budget);
    if (hop.redirectTarget.empty()) return std::move(hop.response);
    if (redirects == settings.maxRedirects) {
      return transportError("more than " + std::to_string(settings.maxRedirects) + " redirects");
    }
    if (auto refusal = redirectRefusal(current, hop.redirectTarget)) return transportError(*refusal);
    current = std::move(hop.redirectTarget);
  }
}

}  // namespace

CurlHttpClient::CurlHttpClient(HttpSettings settings) : settings_(settings) {
  // The game's first requests come soon after: the library is opened meanwhile, beside the start.
  CurlLibrary::openInBackground();
}

CurlHttpClient::~CurlHttpClient() {
  // The process must not exit while libcurl initialises on the other thread: the TLS library's exit
  // handlers would tear down what it is still building.
  CurlLibrary::get();
}

HttpResponse CurlHttpClient::get(const std::string& url) {
  return fetch(url, settings_);
}

bool CurlHttpClient::ready() const {
  return CurlLibrary::opened();
}

std::future<HttpResponse> CurlHttpClient::startGet(const std::string& url) {
  try {
    // By value: the request must not depend on this client staying alive.
    return std::async(std::launch::async, fetch, url, settings_);
  } catch (const std::system_error&) {
    std::promise<HttpResponse> failed;
    failed.set_value(transportError("could not start a thread for an HTTP request"));
    return failed.get_future();
  }
}

}  // namespace platform
