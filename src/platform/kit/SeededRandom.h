#pragma once

#include <cstdint>

#include "platform/kit/RandomSource.h"

namespace platform::kit {

/// The kit's own deterministic source (SplitMix64), for tests and for worlds run without an engine.
class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed = 1) : state_(seed) {}
  float range(float min, float max) override;

 private:
  std::uint64_t state_;
};

}  // namespace platform::kit
