/*
 * Registers the tab with its group at start and passes clicks on to it; highlighting and switching
 * are the group's work. Without a group a click does nothing.
 */
#include "frontend/social/TabButton.h"

#include <memory>

#include "frontend/social/TabGroup.h"
#include "platform/core/GameObject.h"

void TabButton::reflect(platform::TypeBuilder<TabButton>& type) {
  type.field("tabGroup", &TabButton::tabGroup)
      .field("background", &TabButton::background)
      .operation("OnPointerClick", &TabButton::OnPointerClick);
}

void TabButton::start() {
  if (TabGroup* group = tabGroup.get()) group->Subscribe(*this);
  // With no Image on this object, background keeps its earlier value.
  if (auto* image = getComponent<platform::Image>())
    background = std::static_pointer_cast<platform::Image>(image->shared_from_this());
}

void TabButton::OnPointerClick() {
  if (TabGroup* group = tabGroup.get()) group->OnTabSelected(*this);
}
