#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

class TabGroup;

/// One tab of a TabGroup; its index is its place among its siblings, its first child its highlight.
class TabButton : public platform::Component {
  SF_COMPONENT(TabButton)

 public:
  platform::Ref<TabGroup> tabGroup;
  platform::Ref<platform::Image> background;

  static void reflect(platform::TypeBuilder<TabButton>& type);

  void OnPointerClick();

  void start() override;
};
