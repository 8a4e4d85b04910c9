#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/ui/UiTypes.h"

/// One leaderboard entry of the ranking panel.
class Item : public platform::Component {
  SF_COMPONENT(Item)

 public:
  std::string itemName;
  platform::Sprite playerIcon;
  platform::Sprite rankIcon;
  int points = 0;

  static void reflect(platform::TypeBuilder<Item>& type);
};
