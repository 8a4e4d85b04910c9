#include "frontend/WidgetLayout.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Widgets.h"

void shiftWidgetsDown(platform::GameObject& object, float dy) {
  for (platform::Widget* widget : object.getComponents<platform::Widget>()) widget->rect.y += dy;
  for (const auto& child : object.children()) shiftWidgetsDown(*child, dy);
}
