/*
 * Checks the text-to-number conversions against tables of words, each word being tried for two
 * target types. A word may suit one type and not the other, so each row holds two expected
 * results, with nullopt meaning refused. The word is printed on failure to identify the row.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/text/NumberText.h"

namespace platform {
namespace {

TEST(NumberTextTest, WholeNumbersAreDigitsWithAnOptionalMinusThatFitTheType) {
  struct Case {
    const char* word;
    std::optional<std::int64_t> asInt;  ///< read as a 32-bit int
    std::optional<std::uint64_t> asUnsigned;
  };
  // The limits are tried on both sides: 2147483647 is the largest 32-bit int, so 2147483648 is
  // refused there yet accepted as unsigned, and 18446744073709551616 is 2^64, one too many for 64
  // bits.
  const Case cases[] = {
      {"0", 0, 0u},
      {"03", 3, 3u},
      {"-7", -7, std::nullopt},
      {"2147483647", 2147483647, 2147483647u},
      {"2147483648", std::nullopt, 2147483648u},
      {"-2147483648", -2147483648LL, std::nullopt},
      {"18446744073709551615", std::nullopt, 18446744073709551615u},
      {"18446744073709551616", std::nullopt, std::nullopt},
      {"+3", std::nullopt, std::nullopt},
      {"3.0", std::nullopt, std::nullopt},
      {"1e3", std::nullopt, std::nullopt},
      {"0x10", std::nullopt, std::nullopt},
      {" 3", std::nullopt, std::nullopt},
      {"3 ", std::nullopt, std::nullopt},
      {"-", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto asInt = NumberText::toWhole<std::int32_t>(c.word);
    // Widened to 64 bits only so that it compares with the table's type; the parsing itself is
    // done for 32 bits.
    EXPECT_EQ(asInt ? std::optional<std::int64_t>(*asInt) : std::nullopt, c.asInt) << c.word;
    EXPECT_EQ(NumberText::toWhole<std::uint64_t>(c.word), c.asUnsigned) << c.word;
  }
}

TEST(NumberTextTest, OtherNumbersAreDecimalsThatAreFiniteInTheType) {
  struct Case {
    const char* word;
    std::optional<double> asDouble;
    std::optional<float> asFloat;
  };
  // Float's largest value is about 3.4e38, so 1e39 fits only a double. 1e-50 lies below float's
  // smallest subnormal, about 1.4e-45, and is refused rather than turned into zero. 1e400 is
  // beyond double as well.
  const Case cases[] = {
      {"7", 7.0, 7.0f},
      {"-0.5", -0.5, -0.5f},
      {".25", 0.25, 0.25f},
      {"2.", 2.0, 2.0f},
      {"1e3", 1000.0, 1000.0f},
      {"1.5E-2", 0.015, 0.015f},
      {"2e+1", 20.0, 20.0f},
      {"1e39", 1e39, std::nullopt},
      {"1e-50", 1e-50, std::nullopt},
      {"1e400", std::nullopt, std::nullopt},
      {"nan", std::nullopt, std::nullopt},
      {"-inf", std::nullopt, std::nullopt},
      {"infinity", std::nullopt, std::nullopt},
      {"+1", std::nullopt, std::nullopt},
      {".", std::nullopt, std::nullopt},
      {"1e", std::nullopt, std::nullopt},
      {"0x1p3", std::nullopt, std::nullopt},
      {"1,5", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NumberText::toDouble(c.word), c.asDouble) << c.word;
    EXPECT_EQ(NumberText::toFloat(c.word), c.asFloat) << c.word;
  }
}

}  // namespace
}  // namespace platform
