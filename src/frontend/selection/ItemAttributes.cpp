/*
 * Registers a weapon's data with the engine and answers ownership from the profile on each call,
 * so a purchase stored under itemName counts at once; a missing flag means not owned.
 */
#include "frontend/selection/ItemAttributes.h"

#include "profile/GameConfiguration.h"

void ItemAttributes::reflect(platform::TypeBuilder<ItemAttributes>& type) {
  type.field("itemName", &ItemAttributes::itemName)
      .field("itemIndex", &ItemAttributes::itemIndex)
      .field("itemObject", &ItemAttributes::itemObject)
      .field("itemsstats", &ItemAttributes::itemsstats)
      .field("itemPrice", &ItemAttributes::itemPrice);
}

bool ItemAttributes::owned() const {
  const int flag = GameConfiguration::GetIntegerKeyValue(itemName, 0);
  return flag == 1 || flag == 5;
}
