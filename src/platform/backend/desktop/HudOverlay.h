#pragma once

#include <string>
#include <vector>

#include "platform/backend/desktop/FightFeedback.h"
#include "platform/backend/desktop/Letterbox.h"
#include "platform/backend/desktop/QuadRenderer.h"
#include "platform/backend/desktop/ScreenText.h"
#include "platform/backend/desktop/TextCache.h"
#include "platform/backend/desktop/WorldView.h"
#include "platform/ui/UiDrawList.h"

namespace platform {
class Text;
}

namespace platform::desktop {

/// What the fight shows over the world and under the widgets: the crosshair (opening with the weapon's
/// spread and each shot), hit markers, where incoming fire came from, a red edge at low health, and
/// the numbers of health and rounds. Where the scene's HUD reads out the weapon in hand itself (its
/// `kWeaponLabel`), that label is the one read-out: the overlay puts a plate under it, and the reload's
/// progress, instead of writing the rounds again.
class HudOverlay {
 public:
  static constexpr const char* kWeaponLabel = "WeaponText";

  HudOverlay(QuadRenderer& quads, TextCache& text, const ScreenText& shown)
      : quads_(quads), text_(text), shown_(shown) {}

  /// `widgets` are the ones drawn over it this frame.
  void draw(const FightFeedback& fight, const WorldView& view, const Letterbox& letterbox, float now,
            const std::vector<UiDrawItem>& widgets);

  /// The crosshair's gap from the centre in canvas pixels, for a spread and the view's field of view.
  static float gapFor(float spreadDegrees, float fieldOfViewDegrees);

 private:
  void drawCrosshair(const FightFeedback& fight, const WorldView& view, float now);
  void drawHitMarker(const FightFeedback& fight, float now);
  void drawHurts(const FightFeedback& fight, const WorldView& view, float now);
  void drawHealthEdge(const FightFeedback& fight, float now);
  void drawNumbers(const FightFeedback& fight, const std::vector<UiDrawItem>& widgets);
  void drawRounds(const FightFeedback::Weapon& weapon);
  void drawUnderLabel(const Text& label, const Rect& rect, const FightFeedback::Weapon& weapon);
  void drawText(const std::string& text, int fontSize, const Color& color, glm::vec2 at, TextAnchor anchor);

  QuadRenderer& quads_;
  TextCache& text_;
  const ScreenText& shown_;
  float scale_ = 1;
};

}  // namespace platform::desktop
