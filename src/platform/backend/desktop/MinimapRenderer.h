#pragma once

#include "platform/backend/desktop/QuadRenderer.h"
#include "platform/backend/desktop/WorldView.h"

namespace platform {
class Engine;
}

namespace platform::desktop {

/// The minimap in the canvas's top-right corner while a level is played: the markers the minimap kit
/// lists, around the player, facing up the way the player faces; zones as faint discs.
class MinimapRenderer {
 public:
  static constexpr Rect kArea{1650, 140, 240, 240};
  static constexpr float kPixelsPerMetre = 4.0f;

  explicit MinimapRenderer(QuadRenderer& quads) : quads_(quads) {}

  /// Where a world point falls on the map seen from `view`, in canvas pixels (it may fall outside).
  static glm::vec2 toMap(const WorldView& view, glm::vec3 point);
  void draw(Engine& engine, const Letterbox& letterbox, const WorldView& view);

 private:
  QuadRenderer& quads_;
};

}  // namespace platform::desktop
