#pragma once

#include <charconv>
#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform {

/// The one way the runner reads numbers, in scenario scripts and on its command line:
///
///   whole  = ["-"] digit {digit}
///   number = ["-"] (digit {digit} ["." {digit}] | "." digit {digit}) [("e" | "E") ["+" | "-"] digit {digit}]
///
/// The whole word must match: no spaces, no "+" in front, no hexadecimal, no "nan" or "inf". A whole
/// number must fit the type it is read as; any other number must be finite in it (1e39 is not a float,
/// nor is 1e-50, which a float cannot hold either).
class NumberText {
 public:
  static bool isWhole(std::string_view word);
  static bool isNumber(std::string_view word);

  /// `word` as a whole number of type Int; nullopt when it is not one or Int cannot hold it.
  template <std::integral Int>
  requires(!std::same_as<Int, bool>) static std::optional<Int> toWhole(std::string_view word) {
    Int value{};
    if (!isWhole(word)) return std::nullopt;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
  }
  /// `word` as a finite double; nullopt when it is not a number or a double cannot hold it.
  static std::optional<double> toDouble(std::string_view word) { return toReal<double>(word); }
  /// `word` as a finite float; nullopt when it is not a number or a float cannot hold it.
  static std::optional<float> toFloat(std::string_view word) { return toReal<float>(word); }

  /// "-2147483648 to 2147483647": the whole numbers Int holds, for messages.
  template <std::integral Int>
  static std::string wholeRange() {
    return std::to_string(std::numeric_limits<Int>::min()) + " to " +
           std::to_string(std::numeric_limits<Int>::max());
  }

 private:
  template <std::floating_point Real>
  static std::optional<Real> toReal(std::string_view word);
};

}  // namespace platform
