#pragma once

namespace platform::kit {

/// Where shot spread draws its numbers; the engine's seeded random feeds it through a small adapter.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  /// A real number in [min, max].
  virtual float range(float min, float max) = 0;
};

}  // namespace platform::kit
