#pragma once

#include <string>

#include "platform/core/Component.h"

/// A frame-time read-out for tuning on a device: a smoothed frame time and its rate, in a dark blue
/// strip across the top. The engine has no immediate-mode drawing, so the read-out is written into a
/// Text label on the same object (rectangle, font size, colour and text as it would be drawn).
class FPSDisplay : public platform::Component {
  SF_COMPONENT(FPSDisplay)

 public:
  static constexpr int kCanvasWidth = 1920;
  static constexpr int kCanvasHeight = 1080;
  float deltaTime = 0.0f;  ///< smoothed unscaled frame time, s
  static void reflect(platform::TypeBuilder<FPSDisplay>& type);

  /// "16.7 ms (60 fps)" for a smoothed frame time of 1/60 s.
  static std::string readOut(float smoothedDelta);

  void update() override;
};
