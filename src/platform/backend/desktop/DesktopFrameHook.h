#pragma once

#include <functional>

#include "platform/core/EngineService.h"

namespace platform::desktop {

/// Lets the window draw and read its events once a frame, whoever runs the frames (the window's own
/// loop or a scenario script): the engine gives its services a turn in every frame and every fixed step.
class DesktopFrameHook : public EngineService {
 public:
  explicit DesktopFrameHook(Engine&) {}
  void set(std::function<void()> onFrame) { onFrame_ = std::move(onFrame); }
  /// Called in every fixed step: a slow frame runs several, and what each hands out is gone by the next.
  void setStep(std::function<void()> onStep) { onStep_ = std::move(onStep); }
  void onFrame() override {
    if (onFrame_) onFrame_();
  }
  void fixedStep() override {
    if (onStep_) onStep_();
  }

 private:
  std::function<void()> onFrame_;
  std::function<void()> onStep_;
};

}  // namespace platform::desktop
