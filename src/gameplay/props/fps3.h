#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/ui/UiTypes.h"

/// A light frame-rate read-out: a sample of 1 / frame time every 0.6 s of game time, "Pause" while
/// the game is not running at normal speed. Drawn, as FPSDisplay is, into a Text label on its object.
class fps3 : public platform::Component {
  SF_COMPONENT(fps3)

 public:
  static constexpr int kDrawingDepth = 2;
  std::string label;
  float count = 0.0f;  ///< the last rate sampled
  platform::Rect recc{5, 40, 100, 25};
  int gui1 = 24;  ///< the text style: its font size is all a label takes from it
  static void reflect(platform::TypeBuilder<fps3>& type);

  /// "FPS :60" for a frame of 1/60 s; halves round to even.
  static std::string sample(double frameSeconds);

  void start() override;
  void update() override;
  int drawingDepth() const { return depth_; }

 private:
  platform::Routine cycle();
  int depth_ = 0;
};
