#include "platform/text/NumberText.h"

#include <cmath>

namespace platform {

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

/// Moves `pos` past a run of digits; returns how many there were.
std::size_t skipDigits(std::string_view word, std::size_t& pos) {
  const std::size_t start = pos;
  while (pos < word.size() && isDigit(word[pos])) ++pos;
  return pos - start;
}

void skipSign(std::string_view word, std::size_t& pos, bool plusToo) {
  if (pos < word.size() && (word[pos] == '-' || (plusToo && word[pos] == '+'))) ++pos;
}

}  // namespace

bool NumberText::isWhole(std::string_view word) {
  std::size_t pos = 0;
  skipSign(word, pos, false);
  return skipDigits(word, pos) > 0 && pos == word.size();
}

bool NumberText::isNumber(std::string_view word) {
  std::size_t pos = 0;
  skipSign(word, pos, false);
  std::size_t digits = skipDigits(word, pos);
  if (pos < word.size() && word[pos] == '.') {
    ++pos;
    digits += skipDigits(word, pos);
  }
  if (digits == 0) return false;
  if (pos < word.size() && (word[pos] == 'e' || word[pos] == 'E')) {
    ++pos;
    skipSign(word, pos, true);
    if (skipDigits(word, pos) == 0) return false;
  }
  return pos == word.size();
}

template <std::floating_point Real>
std::optional<Real> NumberText::toReal(std::string_view word) {
  Real value{};
  if (!isNumber(word)) return std::nullopt;
  // Out of range (too large, or too close to zero for the type) is an error here, never a rounding.
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

template std::optional<double> NumberText::toReal<double>(std::string_view);
template std::optional<float> NumberText::toReal<float>(std::string_view);

}  // namespace platform
