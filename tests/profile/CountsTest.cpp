/*
 * Runs the counter arithmetic at and near the limits of int, where plain addition or subtraction
 * would overflow. One table serves all three functions, since they share a signature.
 */
#include <gtest/gtest.h>

#include <limits>

#include "profile/Counts.h"

namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

TEST(Counts, CreditsAndDebitsSaturateAndStocksNeverGoBelowZero) {
  struct Case {
    int (*apply)(int, int);
    int stored, change, expected;
  };
  // 0 - kMin would be 2147483648, one more than int can hold, so it stops at kMax. A stock has
  // zero as its floor instead: 2 - 5 gives 0, and so does a negative stored value with a negative
  // change.
  const Case cases[] = {
      {counts::add, kMax, 1244, kMax},     {counts::add, kMin, -1, kMin},
      {counts::add, 100, -30, 70},         {counts::add, -5, kMax, kMax - 5},
      {counts::subtract, 0, kMin, kMax},   {counts::subtract, kMin, 1, kMin},
      {counts::subtract, 500, 200, 300},   {counts::subtract, 100, -50, 150},
      {counts::addToStock, kMax, 1, kMax}, {counts::addToStock, 2, -5, 0},
      {counts::addToStock, kMin, kMin, 0}, {counts::addToStock, 3, 1, 4},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.apply(c.stored, c.change), c.expected) << c.stored << " and " << c.change;
}

}  // namespace
