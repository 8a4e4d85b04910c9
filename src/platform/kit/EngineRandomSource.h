#pragma once

#include "platform/core/Random.h"
#include "platform/kit/RandomSource.h"

namespace platform::kit {

/// Feeds the kit from the engine's seeded source, so one seed makes the whole run repeat.
class EngineRandomSource : public RandomSource {
 public:
  explicit EngineRandomSource(Random& random) : random_(random) {}
  float range(float min, float max) override { return random_.range(min, max); }

 private:
  Random& random_;
};

}  // namespace platform::kit
