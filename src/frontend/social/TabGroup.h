#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/Widgets.h"

class RankingManager;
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

/// A row of tabs: the tapped one is highlighted (its first child), the content object of its index is
/// shown and the ranking list is refilled for it.
class TabGroup : public platform::Component {
  SF_COMPONENT(TabGroup)

 public:
  std::vector<platform::Ref<TabButton>> tabButtons;
  std::vector<platform::Ref<platform::GameObject>> objectsToSwap;
  platform::Ref<TabButton> selectedTab;
  platform::Ref<RankingManager> rankingManager;
  platform::Sprite tabselected;
  platform::Sprite tabIdle;

  static void reflect(platform::TypeBuilder<TabGroup>& type);

  void Subscribe(TabButton& tab);
  void OnTabSelected(TabButton& tab);
};
