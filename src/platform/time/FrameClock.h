#pragma once

namespace platform {

/// Where frame times come from: simulated (deterministic) in headless runs, the wall clock on a desktop.
class FrameClock {
 public:
  virtual ~FrameClock() = default;
  /// Seconds of real time between the previous frame and the next one.
  virtual double nextFrameDelta() = 0;
};

}  // namespace platform
