#include "platform/time/Time.h"

namespace platform {

void Time::beginFrame(double realDelta) {
  ++frameCount_;
  // The first frame is the moment of launch.
  realDelta_ = frameCount_ == 1 ? 0.0 : realDelta;
  realTime_ += realDelta_;
  gameDelta_ = realDelta_ * timeScale_;
  gameTime_ += gameDelta_;
}

}  // namespace platform
