#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "platform/ui/UiTypes.h"

namespace platform {

class Engine;
class GameObject;
class Widget;

/// One widget to draw: where (its rectangle moved by the scroll views around it) and what clips it.
struct UiDrawItem {
  const Widget* widget = nullptr;
  Rect rect;                 ///< canvas rectangle after scrolling
  std::optional<Rect> clip;  ///< the scroll views' visible area, when inside one
};

/// The widgets as a person sees them on the 1920 x 1080 canvas, and the one hit test of a press that
/// the window, the scenario runner and the autoplay bot share. Every enabled widget active in the
/// hierarchy, in drawing order: the active scene's roots, then the
/// objects that survive loads (the loading screen and the SDK's panels must cover the scene), each
/// object's widgets in component order before its children. Drawing walks it forwards, the pointer's
/// hit test backwards, so what is seen on top is what a press reaches.
class UiDrawList {
 public:
  /// ... with the last modal panel shown (an Image marked `modal`) and its children moved to the end.
  static std::vector<UiDrawItem> collect(Engine& engine);
  /// The object of the last modal panel shown in the list, or null.
  static const GameObject* modalPanel(const std::vector<UiDrawItem>& items);
  /// Whether `object` is `root` or below it.
  static bool within(const GameObject& object, const GameObject& root);

  /// The top-most widget under the point that takes presses (any but a label), or null.
  static const Widget* widgetAt(const std::vector<UiDrawItem>& items, glm::vec2 canvasPoint);
  /// The object a press at this canvas point reaches: the top-most widget under it that takes
  /// presses (an image, a button, a toggle, a slider, a field or a scroll view: labels let presses
  /// through), then the nearest of its own object and ancestors carrying a control. Null when that control is
  /// not interactable or the widget belongs to none (a panel's background swallows the press).
  static GameObject* controlAt(const std::vector<UiDrawItem>& items, glm::vec2 canvasPoint);
  /// Where the first drawn widget of `object` shows: its rectangle cut to the scroll view around it;
  /// nullopt when none of its widgets is drawn or none of it shows.
  static std::optional<Rect> drawnRect(const std::vector<UiDrawItem>& items, const GameObject& object);

 private:
  static void liftModal(std::vector<UiDrawItem>& items);
};

bool rectContains(const Rect& rect, glm::vec2 point);
/// The overlap of two rectangles (empty ones have no width or height).
Rect intersect(const Rect& a, const Rect& b);

}  // namespace platform
