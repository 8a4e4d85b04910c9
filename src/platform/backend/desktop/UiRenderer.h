#pragma once

#include <map>
#include <vector>

#include "platform/backend/desktop/IconTable.h"
#include "platform/backend/desktop/Letterbox.h"
#include "platform/backend/desktop/QuadRenderer.h"
#include "platform/backend/desktop/ScreenText.h"
#include "platform/backend/desktop/TextCache.h"
#include "platform/ui/UiDrawList.h"

namespace platform {
class GameObject;
class Image;
class InputField;
}  // namespace platform

namespace platform::desktop {

/// What the widgets' looks depend on besides their own fields.
struct UiState {
  const GameObject* pressed = nullptr;   ///< the control the pointer holds down
  const InputField* focused = nullptr;   ///< the field being typed into
  bool caretOn = false;                  ///< the caret blinks
  float now = 0;                         ///< real time, s
  const GameObject* padFocus = nullptr;  ///< the control a game controller's A would press
};

/// Draws the scene's widgets on the canvas, in the draw list's order.
class UiRenderer {
 public:
  UiRenderer(QuadRenderer& quads, TextCache& text, const IconTable& icons, const ScreenText& shown)
      : quads_(quads), text_(text), icons_(icons), shown_(shown) {}

  void draw(const std::vector<UiDrawItem>& items, const Letterbox& letterbox, const UiState& state);

 private:
  void drawPadFocus(const std::vector<UiDrawItem>& items, const UiState& state);
  void drawItem(const UiDrawItem& item, const UiState& state);
  void drawImage(const Image& image, const Rect& rect, const UiState& state);
  /// The fill share of a bar's track in percent beside it, unless its row writes a value itself.
  void writeShare(const Image& track, const Rect& rect);
  /// The icon's shapes in the largest square that fits its box of the rectangle, tinted by `tint`.
  void paintIcon(const Icon& icon, const Rect& rect, const Color& tint);
  /// A label's lines, broken at the rectangle's width when `wrap`, placed by the anchor.
  void drawLabel(const std::string& text, int fontSize, const Color& color, const Rect& rect,
                 TextAnchor anchor, bool wrap);

  QuadRenderer& quads_;
  TextCache& text_;
  const IconTable& icons_;
  const ScreenText& shown_;
  float scale_ = 1;
  struct Progress {
    float since;  ///< when it came into sight
    bool drawn;   ///< in this frame
  };
  std::map<const Image*, Progress> progress_;  ///< the progress bars in sight
};

}  // namespace platform::desktop
