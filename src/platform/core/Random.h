#pragma once

#include <cstdint>

namespace platform {

/// The seedable random source. Same seed, same sequence, on every platform (no standard distributions,
/// whose results differ between libraries).
class Random {
 public:
  explicit Random(std::uint32_t seed = 1) { setSeed(seed); }
  void setSeed(std::uint32_t seed);

  /// An integer in [min, max); min when the range is empty.
  int range(int min, int max);
  /// A real number in [min, max].
  float range(float min, float max);
  /// A real number in [0, 1].
  float value();

 private:
  std::uint64_t next();
  std::uint64_t state_[2];
};

}  // namespace platform
