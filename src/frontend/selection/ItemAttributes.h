#pragma once

#include <string>
#include <vector>

#include "frontend/selection/ItemStats.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

/// One weapon of the weapon screen. Its name is also the profile key of its ownership flag.
class ItemAttributes : public platform::Component {
  SF_COMPONENT(ItemAttributes)

 public:
  std::string itemName;
  /// Stored in "SelectedItem" when this weapon is chosen.
  int itemIndex = 0;
  platform::Ref<platform::GameObject> itemObject;
  std::vector<platform::Ref<ItemStats>> itemsstats;
  int itemPrice = 0;

  static void reflect(platform::TypeBuilder<ItemAttributes>& type);

  /// Bought (1), or the 5 older profiles may hold.
  bool owned() const;
};
