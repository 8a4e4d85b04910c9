/*
 * Registers the stat's name, value and widgets with the engine; it has no behaviour of its own.
 */
#include "frontend/selection/ItemStats.h"

void ItemStats::reflect(platform::TypeBuilder<ItemStats>& type) {
  type.field("statName", &ItemStats::statName)
      .field("statValue", &ItemStats::statValue)
      .field("statHeadingTxt", &ItemStats::statHeadingTxt)
      .field("statFillerImage", &ItemStats::statFillerImage);
}
