/*
 * Registers the fields of one talent entry by name and holds no behaviour of its own.
 * TalentsManager reads the texts and per-level lists from it and draws into its widgets; the
 * strings are the names the platform knows the fields by.
 */
#include "frontend/shop/ItemsList.h"

void ItemsList::reflect(platform::TypeBuilder<ItemsList>& type) {
  type.field("itemsUnlockedNames", &ItemsList::itemsUnlockedNames)
      .field("itemsPopupName", &ItemsList::itemsPopupName)
      .field("itemsUnlockedMsg", &ItemsList::itemsUnlockedMsg)
      .field("itemsUnlockedText", &ItemsList::itemsUnlockedText)
      .field("itemsLvlText", &ItemsList::itemsLvlText)
      .field("itemsLvlValue", &ItemsList::itemsLvlValue)
      .field("itemsLvlNumber", &ItemsList::itemsLvlNumber)
      .field("itemsCombatLvl", &ItemsList::itemsCombatLvl)
      .field("highlightImages", &ItemsList::highlightImages)
      .field("itemsLockedImages", &ItemsList::itemsLockedImages)
      .field("itemsUnlockedSprite", &ItemsList::itemsUnlockedSprite);
}
