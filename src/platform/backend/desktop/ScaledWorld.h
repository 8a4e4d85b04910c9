#pragma once

#include <optional>

#include "platform/backend/desktop/GlApi.h"
#include "platform/backend/desktop/Letterbox.h"

namespace platform::desktop {

/// The 3D view drawn at a fraction of the window's resolution and stretched over it: what the game's
/// graphics quality level trades for speed. The minimap and the widgets are drawn over it at full
/// resolution, so text stays sharp.
class ScaledWorld {
 public:
  explicit ScaledWorld(const GlApi& gl) : gl_(gl) {}
  ~ScaledWorld();
  ScaledWorld(const ScaledWorld&) = delete;
  ScaledWorld& operator=(const ScaledWorld&) = delete;

  /// The share of the window's width and height the world is drawn at, by quality level (lowest first).
  static float scaleFor(int qualityLevel);
  /// Draws from now on into a target `scale` times the window's size, and answers the letterbox to draw
  /// the world by; none (drawing stays on the window) at full scale or when the target cannot be had.
  std::optional<Letterbox> begin(const Letterbox& window, float scale);
  /// Stretches what was drawn since begin() over the window, which is drawn on again.
  void end(const Letterbox& window);

 private:
  bool resize(int width, int height);
  void release();

  const GlApi& gl_;
  GLuint framebuffer_ = 0;
  GLuint color_ = 0;
  GLuint depth_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace platform::desktop
