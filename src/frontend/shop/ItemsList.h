#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

/// One talent of the talents screen: its texts, its card's widgets and its tuning per level (0 to 4).
class ItemsList : public platform::Component {
  SF_COMPONENT(ItemsList)

 public:
  std::string itemsUnlockedNames;
  std::string itemsPopupName;
  std::string itemsUnlockedMsg;
  platform::Ref<platform::Text> itemsUnlockedText;
  platform::Ref<platform::Text> itemsLvlText;
  /// Bonus in percent at each level.
  std::vector<int> itemsLvlValue;
  int itemsLvlNumber = 0;
  /// Combat points at each level.
  std::vector<int> itemsCombatLvl;
  platform::Ref<platform::Image> highlightImages;
  platform::Ref<platform::Image> itemsLockedImages;
  platform::Sprite itemsUnlockedSprite;

  static void reflect(platform::TypeBuilder<ItemsList>& type);
};
