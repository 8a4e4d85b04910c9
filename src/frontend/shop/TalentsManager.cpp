/*
 * Sells talent upgrades whose target is picked by chance. UpgradeBtnClick checks the wallet and
 * starts the roulette routine, which flashes random cards, takes the price, raises the talent of
 * the last flash through CheckUnlockItems and opens the result popup. Levels, unlock flags, combat
 * total and the number of paid upgrades are kept in the preference store; CheckIntialInfo loads
 * them on each enable, and the members serve as working copies. `randomNumber` carries the picked
 * talent from the roulette to the popup, so the popup must open after the pick.
 */
#include "frontend/shop/TalentsManager.h"

#include <string>

#include "frontend/menu/CrossPromoIcons.h"
#include "frontend/menu/GenericPopup.h"
#include "frontend/menu/MenuServices.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/log/DebugLog.h"
#include "platform/store/PreferenceStore.h"
#include "profile/GameConfiguration.h"
#include "profile/ProfileKeys.h"
#include "sdk/Guarded.h"

namespace {

platform::PreferenceStore& store() {
  return platform::PreferenceStore::current();
}

// Tuning lists shorter than the five levels read as 0 rather than past their end.
int levelEntry(const std::vector<int>& values, int level) {
  // A level outside the list gives 0 too: with five entries, level 4 reads the last one and level
  // 5 reads 0.
  return level >= 0 && level < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(level)] : 0;
}

using guarded::setText;

}  // namespace

void TalentsManager::reflect(platform::TypeBuilder<TalentsManager>& type) {
  type.field("itemsList", &TalentsManager::itemsList)
      .field("randomNumber", &TalentsManager::randomNumber)
      .field("currentCash", &TalentsManager::currentCash)
      .field("upgradePrices", &TalentsManager::upgradePrices)
      .field("upgradePriceText", &TalentsManager::upgradePriceText)
      .field("upgradeBtn", &TalentsManager::upgradeBtn)
      .field("mainCombatValue", &TalentsManager::mainCombatValue)
      .field("upgradeValue", &TalentsManager::upgradeValue)
      .field("unlockedPopup", &TalentsManager::unlockedPopup)
      .field("popupTitle", &TalentsManager::popupTitle)
      .field("popupMsg", &TalentsManager::popupMsg)
      .field("popupItem", &TalentsManager::popupItem)
      .field("popupItemCuurentValue", &TalentsManager::popupItemCuurentValue)
      .field("popupItemNextValue", &TalentsManager::popupItemNextValue)
      .field("popupCurrentCombatValue", &TalentsManager::popupCurrentCombatValue)
      .field("popupNextCombatValue", &TalentsManager::popupNextCombatValue)
      .field("popupCurrentLvl", &TalentsManager::popupCurrentLvl)
      .field("popupNextLvl", &TalentsManager::popupNextLvl)
      .field("popupUnlock", &TalentsManager::popupUnlock)
      .field("audioSource", &TalentsManager::audioSource)
      .field("audioClip", &TalentsManager::audioClip)
      .operation("CheckIntialInfo", &TalentsManager::CheckIntialInfo)
      .operation("UpgradeBtnClick", &TalentsManager::UpgradeBtnClick)
      .operation("UnlockOrUpgradeItems", &TalentsManager::UnlockOrUpgradeItems)
      .operation("CheckUnlockItems", &TalentsManager::CheckUnlockItems)
      .operation("UnlockedPopupEnable", &TalentsManager::UnlockedPopupEnable)
      .operation("UnlockedPopupDisable", &TalentsManager::UnlockedPopupDisable)
      .operation("BackToMainMenu", &TalentsManager::BackToMainMenu);
}

// Maps a talent index to the member holding its level. The order of this table must agree with the
// indices used for the profile keys and for itemsList, or a level would be loaded into one talent
// and shown on another.
int* TalentsManager::levelCounter(int talent) {
  int* counters[kTalentCount] = {&healtheCounter, &coinsCounter, &bulletsCounter,
                                 &reloadCounter,  &fireCounter,  &powerCounter};
  return talent >= 0 && talent < kTalentCount ? counters[talent] : nullptr;
}

void TalentsManager::onEnable() {
  CrossPromoIcons::HideIcons();
  CheckIntialInfo();
}

void TalentsManager::onDisable() {
  CrossPromoIcons::ShowIcons(ScreeName::MainMenu);
}

void TalentsManager::update() {
  // A press anywhere closes the popup, not just one on the popup itself.
  if (unlockedPopup && unlockedPopup->activeSelf() && engine().input().pointerDown(0)) UnlockedPopupDisable();
}

// upgradePriceIndex is both the number of upgrades paid so far and the position of the next price.
// With three prices, index 2 is the last one for sale and index 3 means none remain.
bool TalentsManager::upgradesRemain() const {
  return upgradePriceIndex < static_cast<int>(upgradePrices.size());
}

// Gives 0 once the prices run out, instead of reading past the end of the list.
int TalentsManager::nextPrice() const {
  return upgradesRemain() ? upgradePrices[static_cast<std::size_t>(upgradePriceIndex)] : 0;
}

// Copies the stored progress into the members and redraws the screen from it. Levels are loaded
// for all talents, even those with no entry in itemsList, so the loop bound is kTalentCount and
// the list size is checked separately.
void TalentsManager::CheckIntialInfo() {
  upgradePriceIndex = store().GetInt(ProfileKeys::kPriceIndex);
  platform::DebugLog::info("Upgrade Price : " + std::to_string(upgradePriceIndex));
  for (int i = 0; i < kTalentCount; ++i) {
    const int level = store().GetInt(ProfileKeys::talentLevelKey(i));
    *levelCounter(i) = level;
    const ItemsList* item =
        i < static_cast<int>(itemsList.size()) ? itemsList[static_cast<std::size_t>(i)].get() : nullptr;
    // Cards of talents without the unlock flag are left as they are, still showing their lock.
    if (!item || store().GetInt(ProfileKeys::talentUnlockedKey(i)) != 1) continue;
    drawCard(*item, level);
    platform::DebugLog::info("Unlocked Items : " + std::to_string(level));
  }
  drawPrice();
  // The combat total is stored as a running sum, not worked out from the levels, so changing
  // itemsCombatLvl does not alter totals already saved.
  combatValue = store().GetInt(ProfileKeys::kCombatValue);
  setText(mainCombatValue, std::to_string(combatValue));
  platform::DebugLog::info("Combat Value  : " + std::to_string(combatValue));
}

// Shows the next price with the number of upgrades done, or "Full" with the button disabled when
// none remain. With prices 100, 200, 300 and index 2 it shows 300 and "Upgraded  2  times".
void TalentsManager::drawPrice() {
  if (!upgradesRemain()) {
    setText(upgradePriceText, "Full");
    if (upgradeBtn) upgradeBtn->interactable = false;
    return;
  }
  setText(upgradePriceText, std::to_string(nextPrice()));
  setText(upgradeValue, "Upgraded  " + std::to_string(upgradePriceIndex) + "  times");
}

void TalentsManager::drawCard(const ItemsList& item, int level) const {
  guarded::setActive(item.itemsLockedImages, false);
  setText(item.itemsUnlockedText, item.itemsUnlockedNames);
  setText(item.itemsLvlText, "Lvl " + std::to_string(level));
}

void TalentsManager::failNotEnoughCoins() const {
  if (GenericPopup* popup = GenericPopup::Instance())
    popup->SetMessageText("Failed", "You have Not Enough Coins for Upgarde");
}

// Nothing is charged here: the price is compared with the wallet, and the roulette takes the coins
// at its end.
void TalentsManager::UpgradeBtnClick() {
  currentCash = GameConfiguration::getTotalCash();
  if (!upgradesRemain()) return;
  if (currentCash < nextPrice()) {
    failNotEnoughCoins();
  } else {
    // Disabled before the routine starts, so that a second press cannot start another roulette
    // while this one turns.
    if (upgradeBtn) upgradeBtn->interactable = false;
    UnlockOrUpgradeItems();
  }
  guarded::clickSound();
}

void TalentsManager::UnlockOrUpgradeItems() {
  startRoutine(roulette());
}

void TalentsManager::setHighlight(int talent, bool shown) const {
  if (talent < 0 || talent >= static_cast<int>(itemsList.size())) return;
  const ItemsList* item = itemsList[static_cast<std::size_t>(talent)].get();
  if (item) guarded::setActive(item->highlightImages, shown);
}

// Runs across many frames, suspended at each wait. All changes to cash and progress come after the
// last flash, so a routine that ends during the flashes has charged nothing and raised nothing.
platform::Routine TalentsManager::roulette() {
  const int talents = static_cast<int>(itemsList.size());
  for (int flash = 0; flash < kRouletteFlashes; ++flash) {
    // Each flash overwrites the pick, so the talent of the last flash is the one upgraded.
    randomNumber = engine().random().range(0, talents);
    setHighlight(randomNumber, true);
    co_await platform::WaitSeconds(kFlashSeconds);
    for (int i = 0; i < talents; ++i) setHighlight(i, false);
    if (audioSource) {
      audioSource->clip = audioClip;
      audioSource->Play();
    }
  }
  // The wallet may have changed while the wheel turned: the price is checked again.
  const int price = nextPrice();
  if (GameConfiguration::getTotalCash() < price) {
    failNotEnoughCoins();
    co_return;
  }
  // The charge uses the price read before upgradePriceIndex moves on; raising the index first
  // would make nextPrice() give the following price.
  GameConfiguration::addTotalCash(-price);
  CheckUnlockItems(randomNumber);
  ++upgradePriceIndex;
  // Stored at once, so the next opening of the screen continues from the following price.
  store().SetInt(ProfileKeys::kPriceIndex, upgradePriceIndex);
  drawPrice();
  // After the last price the button stays disabled, as drawPrice left it.
  if (upgradesRemain() && upgradeBtn) upgradeBtn->interactable = true;
  UnlockedPopupEnable();
}

// A talent already at the top level keeps its level: the price has been paid all the same.
void TalentsManager::CheckUnlockItems(int talent) {
  int* counter = levelCounter(talent);
  // The null test must stay first, since the next test reads through the pointer. A level of
  // kTopLevel - 1 can still rise once, to kTopLevel.
  if (!counter || *counter > kTopLevel - 1 || talent >= static_cast<int>(itemsList.size())) return;
  const ItemsList* item = itemsList[static_cast<std::size_t>(talent)].get();
  if (!item) return;
  // A reference, so the increment below changes the member counter itself and not a copy.
  int& level = *counter;
  setText(popupItemCuurentValue, "+ " + std::to_string(levelEntry(item->itemsLvlValue, level)) + "%");
  setText(popupCurrentCombatValue, std::to_string(levelEntry(item->itemsCombatLvl, level)));
  // Adds the points listed for the level being left, so this must run before the increment. With
  // points 10, 20, 30, a stored total of 100 and level 1, the total becomes 120.
  combatValue = store().GetInt(ProfileKeys::kCombatValue) + levelEntry(item->itemsCombatLvl, level);
  store().SetInt(ProfileKeys::kCombatValue, combatValue);
  setText(mainCombatValue, std::to_string(combatValue));
  // From here on `level` is the new one. Going from 1 to 2, the next-value texts read entry 2 of
  // the lists and the level texts show 2 and 3.
  ++level;
  setText(popupItemNextValue, std::to_string(levelEntry(item->itemsLvlValue, level)));
  setText(popupNextCombatValue, std::to_string(levelEntry(item->itemsCombatLvl, level)));
  setText(popupCurrentLvl, std::to_string(level));
  setText(popupNextLvl, std::to_string(level + 1));
  // CheckIntialInfo tests this flag before drawing a card; without it the talent would look locked
  // on the next opening despite its stored level.
  store().SetInt(ProfileKeys::talentUnlockedKey(talent), 1);
  store().SetInt(ProfileKeys::talentLevelKey(talent), level);
  drawCard(*item, level);
  guarded::logEvent("Talents_" + std::to_string(talent) + " _level_" + std::to_string(level) + "_unlocked");
}

// Fills in the picture, title and message of the picked talent. The level and combat texts are not
// touched here; CheckUnlockItems writes them earlier in the roulette.
void TalentsManager::UnlockedPopupEnable() {
  if (randomNumber >= 0 && randomNumber < static_cast<int>(itemsList.size()))
    if (const ItemsList* item = itemsList[static_cast<std::size_t>(randomNumber)].get()) {
      if (popupUnlock) {
        popupUnlock->sprite = item->itemsUnlockedSprite;
        popupUnlock->rect.width = kPopupPictureSize;
        popupUnlock->rect.height = kPopupPictureSize;
      }
      setText(popupTitle, item->itemsUnlockedNames);
      setText(popupMsg, item->itemsUnlockedMsg);
      setText(popupItem, item->itemsPopupName);
    }
  guarded::setActive(unlockedPopup, true);
}

void TalentsManager::UnlockedPopupDisable() {
  guarded::setActive(unlockedPopup, false);
}

// Marks the main menu as the current place in the profile by setting one of the three screen flags
// and clearing the other two, then brings back the promo icons and top bar shortcuts before
// switching this screen off.
void TalentsManager::BackToMainMenu() {
  GameConfiguration::SetIntegerKeyValue(GameConfiguration::IsMainMenu, 1);
  GameConfiguration::SetIntegerKeyValue(GameConfiguration::IsItemSelection, 0);
  GameConfiguration::SetIntegerKeyValue(GameConfiguration::IsGamePlay, 0);
  CrossPromoIcons::RestoreCrossPromoIcons();
  menu::setTopBarShortcuts(true);
  gameObject().setActive(false);
}
