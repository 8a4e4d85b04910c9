/*
 * Stretches a 32-bit seed into two 64-bit state words and steps them on each draw. Integer and
 * real draws share that state, so adding or dropping one shifts the results that follow.
 */
#include "platform/core/Random.h"

namespace platform {

namespace {
std::uint64_t splitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}
}  // namespace

// The two words come from different x values and splitMix maps distinct inputs to distinct
// outputs, so they are never both zero, a state next() could not leave.
void Random::setSeed(std::uint32_t seed) {
  std::uint64_t x = seed;
  state_[0] = splitMix(x);
  state_[1] = splitMix(x);
}

// xorshift128+: small, fast and good enough for gameplay.
std::uint64_t Random::next() {
  std::uint64_t s1 = state_[0];
  const std::uint64_t s0 = state_[1];
  state_[0] = s0;
  s1 ^= s1 << 23;
  state_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
  return state_[1] + s0;
}

int Random::range(int min, int max) {
  if (max <= min) return min;
  // Widened first, as max - min can overflow an int.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  // Rejection keeps every value equally likely.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  // For a span of 10 the limit ends in 610, so draws ending in 610 to 615 are retried.
  std::uint64_t draw;
  do draw = next();
  while (draw >= limit);
  return static_cast<int>(min + static_cast<std::int64_t>(draw % span));
}

float Random::value() {
  // The top 24 bits over 2^24 - 1: all ones gives exactly 1.
  return static_cast<float>(next() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::range(float min, float max) {
  return min + (max - min) * value();
}

}  // namespace platform
