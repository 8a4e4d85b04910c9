#pragma once

#include <vector>

#include "platform/backend/desktop/Letterbox.h"
#include "platform/backend/desktop/QuadRenderer.h"
#include "platform/backend/desktop/TextCache.h"
#include "platform/ui/UiDrawList.h"

namespace platform {
class GameObject;
class InputField;
}  // namespace platform

namespace platform::desktop {

/// What the widgets' looks depend on besides their own fields.
struct UiState {
  const GameObject* pressed = nullptr;  ///< the control the pointer holds down
  const InputField* focused = nullptr;  ///< the field being typed into
  bool caretOn = false;                 ///< the caret blinks
};

/// Draws the scene's widgets on the canvas, in the draw list's order.
class UiRenderer {
 public:
  UiRenderer(QuadRenderer& quads, TextCache& text) : quads_(quads), text_(text) {}

  void draw(const std::vector<UiDrawItem>& items, const Letterbox& letterbox, const UiState& state);

 private:
  void drawItem(const UiDrawItem& item, const UiState& state);
  /// A label's lines, broken at the rectangle's width when `wrap`, placed by the anchor.
  void drawLabel(const std::string& text, int fontSize, const Color& color, const Rect& rect,
                 TextAnchor anchor, bool wrap);

  QuadRenderer& quads_;
  TextCache& text_;
  float scale_ = 1;
};

}  // namespace platform::desktop
