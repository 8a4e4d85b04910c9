#pragma once

#include <chrono>
#include <optional>

#include "platform/time/FrameClock.h"

namespace platform::desktop {

/// Frame times from the machine's steady clock, for a window a player plays in. A stall (a dragged
/// window, a debugger) counts as at most kMaxDelta, so the game does not leap ahead after it.
class WallFrameClock : public FrameClock {
 public:
  static constexpr double kMaxDelta = 0.25;

  double nextFrameDelta() override {
    const auto now = std::chrono::steady_clock::now();
    const double delta = last_ ? std::chrono::duration<double>(now - *last_).count() : 0.0;
    last_ = now;
    return delta < kMaxDelta ? delta : kMaxDelta;
  }

 private:
  std::optional<std::chrono::steady_clock::time_point> last_;
};

}  // namespace platform::desktop
