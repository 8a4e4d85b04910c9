/*
 * Does its sums in 64 bits, where two ints cannot overflow, and clamps the result to int:
 * 2147483647 + 1 stays 2147483647.
 */
#include "profile/Counts.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace counts {

namespace {

int saturated(std::int64_t value) {
  return static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

int add(int stored, int added) {
  return saturated(std::int64_t{stored} + added);
}

int subtract(int stored, int taken) {
  return saturated(std::int64_t{stored} - taken);
}

// With 2 stored and -5 added, the stock becomes 0.
int addToStock(int stored, int added) {
  return std::max(0, add(stored, added));
}

}  // namespace counts
