#include "platform/net/CurlErrorText.h"

namespace platform {

namespace {

constexpr std::string_view kAfter = " after ";

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// The length of " after N ms" or " after N milliseconds" at the start of `text`; 0 when neither is.
std::size_t elapsedTimeAt(std::string_view text) {
  if (!text.starts_with(kAfter)) return 0;
  std::size_t end = kAfter.size();
  while (end < text.size() && isDigit(text[end])) ++end;
  if (end == kAfter.size()) return 0;
  for (const std::string_view unit : {std::string_view(" milliseconds"), std::string_view(" ms")})
    if (text.substr(end).starts_with(unit)) return end + unit.size();
  return 0;
}

}  // namespace

// By hand rather than with std::regex: compiling one costs more than the whole failed request.
std::string withoutElapsedTime(std::string_view text) {
  std::string kept;
  std::size_t copied = 0;
  for (std::size_t at = text.find(kAfter); at != std::string_view::npos; at = text.find(kAfter, at + 1)) {
    const std::size_t length = elapsedTimeAt(text.substr(at));
    if (length == 0) continue;
    kept.append(text, copied, at - copied);
    copied = at + length;
    at = copied - 1;
  }
  kept.append(text, copied);
  return kept;
}

}  // namespace platform
