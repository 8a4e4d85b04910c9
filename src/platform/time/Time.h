#pragma once

#include <cstdint>

#include "platform/time/FrameClock.h"
#include "platform/time/SimulatedFrameClock.h"

namespace platform {

/// The engine's clocks for the current frame. Game time advances by the real frame time multiplied by
/// the time scale; real time ignores the scale. The first frame runs at time 0.
class Time {
 public:
  static constexpr double kFixedDeltaTime = 0.02;  ///< seconds of game time per fixed step
  /// Slack for comparing times: equal times reached by different sums may differ in the last bits.
  static constexpr double kTolerance = 1e-9;

  double time() const { return gameTime_; }
  double deltaTime() const { return gameDelta_; }
  double unscaledTime() const { return realTime_; }
  double unscaledDeltaTime() const { return realDelta_; }
  double fixedDeltaTime() const { return kFixedDeltaTime; }
  float timeScale() const { return timeScale_; }
  /// Negative scales are treated as 0.
  void setTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
  /// Frames begun since launch; the first frame is 1.
  std::uint64_t frameCount() const { return frameCount_; }

  /// Starts a frame `realDelta` seconds after the previous one.
  void beginFrame(double realDelta);

 private:
  double gameTime_ = 0;
  double gameDelta_ = 0;
  double realTime_ = 0;
  double realDelta_ = 0;
  float timeScale_ = 1.0f;
  std::uint64_t frameCount_ = 0;
};

}  // namespace platform
