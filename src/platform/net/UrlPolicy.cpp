/*
 * Decides whether a URL may be requested, working on the scheme and host that libcurl's parser
 * finds in it. Parsing and judging are separate steps, so the redirect check can reuse both and
 * then compare the two schemes. A libcurl that cannot be loaded counts as a refusal.
 */
#include "platform/net/UrlPolicy.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "platform/net/CurlLibrary.h"

namespace platform {

namespace {

struct UrlParts {
  std::string scheme{};        // lower case
  std::string host{};          // IPv6 addresses keep their brackets
  std::string malformation{};  // why the text is no URL; empty when it is one
};

// Copies the part so that libcurl's buffer can be released with libcurl's own free. A part the URL
// lacks reads as empty.
std::string urlPart(const CurlLibrary& curl, CURLU* url, CURLUPart part) {
  char* value = nullptr;
  if (curl.url_get(url, part, &value, 0) != CURLUE_OK) return {};
  std::string copy(value);
  curl.free(value);
  return copy;
}

// Parsed by libcurl itself so that the host checked here is the host the request would go to.
UrlParts splitUrl(const std::string& text) {
  std::string unavailable;
  const CurlLibrary* curl = CurlLibrary::get(&unavailable);
  if (!curl) return {.malformation = unavailable};
  const std::unique_ptr<CURLU, decltype(curl->url_cleanup)> url(curl->url(), curl->url_cleanup);
  if (!url) return {.malformation = "out of memory while parsing a URL"};
  // The flag lets schemes libcurl does not support parse, so they are refused later by name rather
  // than as malformed.
  const CURLUcode code = curl->url_set(url.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME);
  if (code != CURLUE_OK) return {.malformation = std::string("malformed URL: ") + curl->url_strerror(code)};
  return {.scheme = urlPart(*curl, url.get(), CURLUPART_SCHEME),
          .host = urlPart(*curl, url.get(), CURLUPART_HOST)};
}

std::string lowerCase(std::string text) {
  // Taking unsigned char matters: std::tolower is undefined for negative char values.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

bool isLoopbackHost(const std::string& host) {
  if (lowerCase(host) == "localhost") return true;
  in_addr v4{};
  if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  in6_addr v6{};
  const bool bracketed = host.size() > 2 && host.front() == '[' && host.back() == ']';
  return bracketed && inet_pton(AF_INET6, host.substr(1, host.size() - 2).c_str(), &v6) == 1 &&
         IN6_IS_ADDR_LOOPBACK(&v6);
}

std::optional<std::string> partsRefusal(const UrlParts& parts) {
  // Tested first because a failed parse leaves scheme and host empty.
  if (!parts.malformation.empty()) return parts.malformation;
  if (parts.scheme == "https") return std::nullopt;
  if (parts.scheme != "http") return "URL scheme '" + parts.scheme + "' is not allowed";
  if (isLoopbackHost(parts.host)) return std::nullopt;
  return "plain http is allowed only to loopback hosts, not to '" + parts.host + "'";
}

}  // namespace

std::optional<std::string> urlRefusal(const std::string& url) {
  return partsRefusal(splitUrl(url));
}

std::optional<std::string> redirectRefusal(const std::string& from, const std::string& to) {
  const UrlParts target = splitUrl(to);
  if (auto refusal = partsRefusal(target)) return refusal;
  // Plain http to other hosts is already refused above, so this catches https redirecting to http
  // on a loopback host.
  const bool downgrade = splitUrl(from).scheme == "https" && target.scheme != "https";
  if (downgrade) return "redirect from https to http refused";
  return std::nullopt;
}

}  // namespace platform
