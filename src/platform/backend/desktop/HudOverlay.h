#pragma once

#include <string>

#include "platform/backend/desktop/FightFeedback.h"
#include "platform/backend/desktop/Letterbox.h"
#include "platform/backend/desktop/QuadRenderer.h"
#include "platform/backend/desktop/TextCache.h"
#include "platform/backend/desktop/WorldView.h"

namespace platform::desktop {

/// What the fight shows over the world and under the widgets: the crosshair (opening with the weapon's
/// spread and each shot), hit markers, where incoming fire came from, a red edge at low health, and
/// the numbers of health and rounds.
class HudOverlay {
 public:
  HudOverlay(QuadRenderer& quads, TextCache& text) : quads_(quads), text_(text) {}

  void draw(const FightFeedback& fight, const WorldView& view, const Letterbox& letterbox, float now);

  /// The crosshair's gap from the centre in canvas pixels, for a spread and the view's field of view.
  static float gapFor(float spreadDegrees, float fieldOfViewDegrees);

 private:
  void drawCrosshair(const FightFeedback& fight, const WorldView& view, float now);
  void drawHitMarker(const FightFeedback& fight, float now);
  void drawHurts(const FightFeedback& fight, const WorldView& view, float now);
  void drawHealthEdge(const FightFeedback& fight, float now);
  void drawNumbers(const FightFeedback& fight);
  void drawText(const std::string& text, int fontSize, const Color& color, glm::vec2 at, TextAnchor anchor);

  QuadRenderer& quads_;
  TextCache& text_;
  float scale_ = 1;
};

}  // namespace platform::desktop
