#pragma once

#include <glm/vec2.hpp>

namespace platform::desktop {

/// The 1920 × 1080 canvas fitted into a window of any size: scaled to fit whole, centred, with bars
/// on the sides or above and below. Window pixels have y down from the top-left corner.
class Letterbox {
 public:
  static constexpr float kCanvasWidth = 1920.0f;
  static constexpr float kCanvasHeight = 1080.0f;

  Letterbox(int windowWidth, int windowHeight);

  float scale() const { return scale_; }
  /// Window pixels of the canvas's top-left corner.
  glm::vec2 origin() const { return origin_; }
  glm::vec2 toWindow(glm::vec2 canvas) const { return origin_ + canvas * scale_; }
  glm::vec2 toCanvas(glm::vec2 window) const { return (window - origin_) / scale_; }
  /// True for window points on a bar, outside the canvas.
  bool onBar(glm::vec2 window) const;
  int windowWidth() const { return windowWidth_; }
  int windowHeight() const { return windowHeight_; }

 private:
  int windowWidth_;
  int windowHeight_;
  float scale_;
  glm::vec2 origin_;
};

}  // namespace platform::desktop
