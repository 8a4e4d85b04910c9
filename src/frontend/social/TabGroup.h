#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiTypes.h"

class RankingManager;
class TabButton;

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
