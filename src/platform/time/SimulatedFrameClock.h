#pragma once

#include "platform/time/FrameClock.h"

namespace platform {

/// A fixed frame rate on a simulated clock.
class SimulatedFrameClock : public FrameClock {
 public:
  explicit SimulatedFrameClock(double framesPerSecond = 60) : delta_(1.0 / framesPerSecond) {}
  double nextFrameDelta() override { return delta_; }
  double frameDelta() const { return delta_; }

 private:
  double delta_;
};

}  // namespace platform
