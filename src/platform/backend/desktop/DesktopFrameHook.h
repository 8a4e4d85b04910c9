#pragma once

#include <functional>

#include "platform/core/EngineService.h"

namespace platform::desktop {

/// Lets the window draw and read its events once a frame, whoever runs the frames (the window's own
/// loop or a scenario script): the engine gives its services a turn in every frame.
class DesktopFrameHook : public EngineService {
 public:
  explicit DesktopFrameHook(Engine&) {}
  void set(std::function<void()> onFrame) { onFrame_ = std::move(onFrame); }
  void onFrame() override {
    if (onFrame_) onFrame_();
  }

 private:
  std::function<void()> onFrame_;
};

}  // namespace platform::desktop
