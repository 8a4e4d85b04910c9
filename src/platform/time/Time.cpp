/*
 * Moves the frame count, real time and game time on together, once per frame.
 */
#include "platform/time/Time.h"

#include <cmath>
#include <string>

#include "platform/log/DebugLog.h"

namespace platform {

void Time::setTimeScale(float scale) {
  if (!std::isfinite(scale)) {
    DebugLog::warning("time scale " + std::to_string(scale) + " refused: not a finite number");
    return;
  }
  timeScale_ = scale < 0.0f ? 0.0f : scale;
}

void Time::beginFrame(double realDelta) {
  ++frameCount_;
  // The first frame is the moment of launch.
  realDelta_ = frameCount_ == 1 ? 0.0 : realDelta;
  realTime_ += realDelta_;
  // With a scale of 0.5, a real frame of 0.02 s adds 0.01 s of game time.
  gameDelta_ = realDelta_ * timeScale_;
  gameTime_ += gameDelta_;
}

}  // namespace platform
