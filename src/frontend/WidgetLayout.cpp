/*
 * Adds one offset to the rect of each widget on an object, then recurses, so nested widgets shift
 * by that same amount.
 */
#include "frontend/WidgetLayout.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Widgets.h"

void shiftWidgetsDown(platform::GameObject& object, float dy) {
  shiftWidgets(object, 0.0f, dy);
}

void shiftWidgets(platform::GameObject& object, float dx, float dy) {
  for (platform::Widget* widget : object.getComponents<platform::Widget>()) {
    widget->rect.x += dx;
    widget->rect.y += dy;
  }
  for (const auto& child : object.children()) shiftWidgets(*child, dx, dy);
}
