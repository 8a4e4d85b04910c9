/*
 * Publishes the four fields of a ranking entry by name for reflection.
 */
#include "frontend/social/Item.h"

void Item::reflect(platform::TypeBuilder<Item>& type) {
  type.field("itemName", &Item::itemName)
      .field("playerIcon", &Item::playerIcon)
      .field("rankIcon", &Item::rankIcon)
      .field("points", &Item::points);
}
