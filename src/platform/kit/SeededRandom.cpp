/*
 * Turns each call into one float between min and max, advancing a 64-bit state so that equal seeds
 * repeat equal sequences.
 */
#include "platform/kit/SeededRandom.h"

namespace platform::kit {

float SeededRandom::range(float min, float max) {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // The top 24 bits fit a float exactly, so unit cannot round up to 1.
  const float unit = static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);  // [0, 1)
  return min + (max - min) * unit;
}

}  // namespace platform::kit
