/*
 * Drives the weapon screen around one index, counter, which counts from 0 and names the weapon on
 * show. The arrows and thumbnails change counter and call InitItem, which redraws the models,
 * locks, texts and buttons from the ownership flags in the profile, while fixedUpdate eases the
 * stat bars toward that weapon's values. Purchase pays from the wallet, sets the flag and redraws;
 * select stores the choice and moves on to loading. The profile keeps two numbers for the choice:
 * the weapon's itemIndex under SelectedItemKey and a number counted from 1 under Selected_Gun.
 */
#include "frontend/selection/ItemSelectionManager.h"

#include <cmath>

#include "frontend/RewardedVideo.h"
#include "frontend/menu/CrossPromoIcons.h"
#include "frontend/menu/MainMenuController.h"
#include "frontend/menu/MenuServices.h"
#include "frontend/menu/TopBarGameplay.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/log/DebugLog.h"
#include "profile/Counts.h"
#include "profile/GameConfiguration.h"
#include "profile/ProfileKeys.h"
#include "sdk/Guarded.h"
#include "sdk/services/KestoSoundManager.h"

namespace {

// Profile key of an ownership flag that start sets to 1, so a weapon with this itemName is owned
// from the first visit.
constexpr const char* kFirstWeaponKey = "SMG3";
// Holds the kit's weapon number, which is the list index plus one.
constexpr const char* kSelectedGunKey = "Selected_Gun";

using guarded::setText;

void setAll(const std::vector<platform::Ref<platform::GameObject>>& objects, bool active) {
  for (const auto& object : objects) menu::setActive(object, active);
}

// An index past the end is ignored, so the parallel lists may be shorter than itemsList. A
// negative int cast to size_t becomes huge and is ignored too.
void setEntry(const std::vector<platform::Ref<platform::GameObject>>& objects, std::size_t index,
              bool active) {
  if (index < objects.size()) menu::setActive(objects[index], active);
}

// A weapon with no entry in a stat list gets 0, so its bar sinks to empty.
float target(const std::vector<float>& values, std::size_t index) {
  return index < values.size() ? values[index] : 0.0f;
}

// Moves the fill by a fixed share of the remaining gap, fast at first and then slower. With factor
// 0.05 and goal 0.8, a bar at 0 goes to 0.04 and then to 0.078, where its label reads 7. Without
// an image the label is left alone as well.
void glide(const platform::Ref<platform::Image>& bar, const platform::Ref<platform::Text>& label, float goal,
           float factor) {
  platform::Image* image = bar.get();
  if (!image) return;
  image->fillAmount += factor * (goal - image->fillAmount);
  setText(label, ItemSelectionManager::percentLabel(image->fillAmount));
}

}  // namespace

void ItemSelectionManager::reflect(platform::TypeBuilder<ItemSelectionManager>& type) {
  type.field("itemsList", &ItemSelectionManager::itemsList)
      .field("counter", &ItemSelectionManager::counter)
      .field("selectedItemNum", &ItemSelectionManager::selectedItemNum)
      .field("selectedGun", &ItemSelectionManager::selectedGun)
      .field("Guns", &ItemSelectionManager::Guns)
      .field("selectedIndicator", &ItemSelectionManager::selectedIndicator)
      .field("newGunSpecs", &ItemSelectionManager::newGunSpecs)
      .field("lockImages", &ItemSelectionManager::lockImages)
      .field("itemNameTxt", &ItemSelectionManager::itemNameTxt)
      .field("itemDescriptionTxt", &ItemSelectionManager::itemDescriptionTxt)
      .field("itemPriceTxt", &ItemSelectionManager::itemPriceTxt)
      .field("ItemDescriptions", &ItemSelectionManager::ItemDescriptions)
      .field("selectBtn", &ItemSelectionManager::selectBtn)
      .field("purchaseBtn", &ItemSelectionManager::purchaseBtn)
      .field("backBtn", &ItemSelectionManager::backBtn)
      .field("coinsBtn", &ItemSelectionManager::coinsBtn)
      .field("itemViewCamera", &ItemSelectionManager::itemViewCamera)
      .field("hideShowPanel", &ItemSelectionManager::hideShowPanel)
      .field("hideShowTxt", &ItemSelectionManager::hideShowTxt)
      .field("damageFiller", &ItemSelectionManager::damageFiller)
      .field("accurracyFiller", &ItemSelectionManager::accurracyFiller)
      .field("rangeFiller", &ItemSelectionManager::rangeFiller)
      .field("fireRateFiller", &ItemSelectionManager::fireRateFiller)
      .field("mobilityFiller", &ItemSelectionManager::mobilityFiller)
      .field("damageValue", &ItemSelectionManager::damageValue)
      .field("accuracyValue", &ItemSelectionManager::accuracyValue)
      .field("rangeValue", &ItemSelectionManager::rangeValue)
      .field("fireRateValue", &ItemSelectionManager::fireRateValue)
      .field("mobilityValue", &ItemSelectionManager::mobilityValue)
      .field("damage", &ItemSelectionManager::damage)
      .field("accurracy", &ItemSelectionManager::accurracy)
      .field("range", &ItemSelectionManager::range)
      .field("fireRate", &ItemSelectionManager::fireRate)
      .field("mobility", &ItemSelectionManager::mobility)
      .field("UnlockedSOund", &ItemSelectionManager::UnlockedSOund)
      .operation("OnSelectBtnClick", &ItemSelectionManager::OnSelectBtnClick)
      .operation("OnPurchaseBtnClick", &ItemSelectionManager::OnPurchaseBtnClick)
      .operation("OnBackBtnCLick", &ItemSelectionManager::OnBackBtnCLick)
      .operation("NewGunSelectON", &ItemSelectionManager::NewGunSelectON)
      .operation("SetGunNumbersAccordingToShooterKit",
                 &ItemSelectionManager::SetGunNumbersAccordingToShooterKit)
      .operation("OnNextItemClick", &ItemSelectionManager::OnNextItemClick)
      .operation("OnPrevItemClick", &ItemSelectionManager::OnPrevItemClick)
      .operation("OnWatchVideoBtnClick2", &ItemSelectionManager::OnWatchVideoBtnClick2)
      .operation("HideAndShowBtnClick", &ItemSelectionManager::HideAndShowBtnClick)
      .operation("ShowSorryPanel", &ItemSelectionManager::ShowSorryPanel)
      .operation("CloseSorryPanel", &ItemSelectionManager::CloseSorryPanel)
      .operation("ShowItemViewCamera", &ItemSelectionManager::ShowItemViewCamera)
      .operation("InitItem", &ItemSelectionManager::InitItem);
}

ItemSelectionManager* ItemSelectionManager::Instance() {
  return instance.live();
}

// With 5 weapons, 4 plus 1 gives 0 and 0 minus 1 gives 4. An empty list gives 0, an index that
// shown() still rejects.
int ItemSelectionManager::wrapped(int current, int step, int count) {
  if (count <= 0) return 0;
  const int next = current + step;
  if (next >= count) return 0;
  if (next < 0) return count - 1;
  return next;
}

std::string ItemSelectionManager::percentLabel(float fill) {
  return std::to_string(static_cast<int>(std::trunc(fill * 100.0f)));
}

void ItemSelectionManager::awake() {
  instance = std::static_pointer_cast<ItemSelectionManager>(shared_from_this());
  // The item camera is an object of its own, so it follows this signal instead of relying on the
  // panel being switched on or off.
  MainMenuController::itemSelectionShown.connect(
      *this, [this](bool shown) { menu::setActive(itemViewCamera, shown); });
  if (selectBtn) selectBtn->onClick.addListener(*this, [this] { OnSelectBtnClick(); });
  if (purchaseBtn) purchaseBtn->onClick.addListener(*this, [this] { OnPurchaseBtnClick(); });
  if (backBtn) backBtn->onClick.addListener(*this, [this] { OnBackBtnCLick(); });
}

void ItemSelectionManager::onEnable() {
  // The icons of the previous screen are hidden before those of this one are asked for.
  CrossPromoIcons::HideIcons();
  CrossPromoIcons::ShowIcons(ScreeName::ItemSelection);
  MainMenuController::setScreenFlags(0, 1, 0);
  // The panel opens visible with the matching caption, so HideAndShowBtnClick starts each visit
  // from a known state.
  menu::setActive(hideShowPanel, true);
  setText(hideShowTxt, kHidePanelCaption);
  menu::setActive(itemViewCamera, true);
}

// Sets the screen up once: highlights are cleared, the starting weapon is marked as owned and
// Selected_Gun goes back to 1. The ownership flag has to be written before InitItem, which reads
// it to decide on locks and buttons. NewGunSelectON at the end moves counter from its initial
// value to selectedGun and draws that weapon.
void ItemSelectionManager::start() {
  setAll(selectedIndicator, false);
  setAll(newGunSpecs, false);
  GameConfiguration::SetIntegerKeyValue(kSelectedGunKey, 1);
  GameConfiguration::SetIntegerKeyValue(kFirstWeaponKey, 1);
  selectedItemNum = GameConfiguration::GetIntegerKeyValue(GameConfiguration::SelectedItemKey, 0);
  platform::DebugLog::info("this is default set Item Index : " + std::to_string(selectedItemNum));
  InitItem();
  setAll(Guns, false);
  const auto highlighted = static_cast<std::size_t>(selectedGun);
  setEntry(Guns, highlighted, true);
  setEntry(selectedIndicator, highlighted, true);
  if (selectedGun == 0) showChoosable();
  NewGunSelectON(selectedGun);
}

void ItemSelectionManager::update() {
  if (engine().input().backKeyDown()) OnBackBtnCLick();
}

// Runs on the fixed step so that the bars move at the same pace whatever the frame rate. The
// targets are looked up from counter each time, so a change of weapon needs no other signal to the
// bars.
void ItemSelectionManager::fixedUpdate() {
  const auto index = static_cast<std::size_t>(counter);
  glide(damageFiller, damage, target(damageValue, index), kBarGlide);
  glide(accurracyFiller, accurracy, target(accuracyValue, index), kBarGlide);
  glide(rangeFiller, range, target(rangeValue, index), kBarGlide);
  glide(fireRateFiller, fireRate, target(fireRateValue, index), kBarGlide);
  glide(mobilityFiller, mobility, target(mobilityValue, index), kBarGlide);
}

// Gives null for a counter outside the list and for an empty slot, so callers have one check to
// make.
const ItemAttributes* ItemSelectionManager::shown() const {
  if (counter < 0 || counter >= itemCount()) return nullptr;
  return itemsList[static_cast<std::size_t>(counter)].get();
}

// Offers the weapon for selection whatever its flag says. It has to run after InitItem, because
// drawItem sets the same buttons from ownership.
void ItemSelectionManager::showChoosable() {
  menu::setActive(selectBtn, true);
  menu::setActive(purchaseBtn, false);
  menu::setActive(coinsBtn, false);
}

// Walks the whole list so that the model shown before is hidden when counter has moved. Owned
// weapons lose their lock even when they are not on show; a lock is put back only by drawItem, for
// the weapon on show. If counter is outside the list, no weapon is drawn.
void ItemSelectionManager::InitItem() {
  for (std::size_t i = 0; i < itemsList.size(); ++i) {
    const ItemAttributes* item = itemsList[i].get();
    if (!item) continue;
    if (item->owned()) setEntry(lockImages, i, false);
    if (static_cast<int>(i) == counter)
      drawItem(*item, i);
    else
      menu::setActive(item->itemObject, false);
  }
}

void ItemSelectionManager::drawItem(const ItemAttributes& item, std::size_t index) {
  platform::DebugLog::info("this is Initial Method");
  menu::setActive(item.itemObject, true);
  setText(itemNameTxt, item.itemName);
  // A weapon without a description gets an empty text, so the previous weapon's text does not
  // linger.
  setText(itemDescriptionTxt, index < ItemDescriptions.size() ? ItemDescriptions[index] : std::string());
  setText(itemPriceTxt, std::to_string(item.itemPrice));
  // Ownership is read once and decides the lock and the buttons together: select for an owned
  // weapon, purchase and coins for a locked one.
  const bool owned = item.owned();
  setEntry(lockImages, index, !owned);
  menu::setActive(selectBtn, owned);
  menu::setActive(purchaseBtn, !owned);
  menu::setActive(coinsBtn, !owned);
}

void ItemSelectionManager::highlightOnly(std::size_t index) {
  setAll(selectedIndicator, false);
  setAll(newGunSpecs, false);
  setEntry(selectedIndicator, index, true);
}

// Handles a direct pick by list index. counter is set first because InitItem draws whatever it
// points to, and the buttons for weapon 0 are overridden last.
void ItemSelectionManager::NewGunSelectON(int weapon) {
  counter = weapon;
  menu::clickSound();
  highlightOnly(static_cast<std::size_t>(weapon));
  InitItem();
  if (weapon == 0) showChoosable();
}

// A thumbnail of a locked weapon only shows it: the level equips what is stored here.
void ItemSelectionManager::SetGunNumbersAccordingToShooterKit(int kitWeapon) {
  // Kit weapon 3 is list entry 2, and it is the 3 that gets stored. Numbers below 1 or above the
  // list size change nothing.
  const int shopIndex = kitWeapon - 1;
  if (shopIndex < 0 || shopIndex >= itemCount()) return;
  const ItemAttributes* item = itemsList[static_cast<std::size_t>(shopIndex)].get();
  if (item && item->owned()) GameConfiguration::SetIntegerKeyValue(kSelectedGunKey, kitWeapon);
}

// Browsing changes just the weapon on show; the stored choice stays until select, a purchase or a
// thumbnail writes it.
void ItemSelectionManager::OnNextItemClick() {
  counter = wrapped(counter, 1, itemCount());
  menu::clickSound();
  InitItem();
}

void ItemSelectionManager::OnPrevItemClick() {
  counter = wrapped(counter, -1, itemCount());
  menu::clickSound();
  InitItem();
}

void ItemSelectionManager::OnPurchaseBtnClick() {
  menu::clickSound();
  const ItemAttributes* item = shown();
  if (!item) return;
  const int cash = GameConfiguration::getTotalCash();
  // A price equal to the cash is enough. When the cash falls short, the wallet is not charged and
  // the top bar's cash button action runs.
  if (item->itemPrice > cash) {
    GameConfiguration::SetIntegerKeyValue(item->itemName, 0);
    if (TopBarGameplay* bar = TopBarGameplay::Instance()) bar->CashPlusBtnClick();
    return;
  }
  // The event counts weapons from 1, so list entry 0 is reported as 1.
  menu::logEvent(KestoAnalyticsEvent::WeaponPurchased, counter + 1);
  platform::DebugLog::info("Item purchased");
  GameConfiguration::setTotalCash(counts::subtract(cash, item->itemPrice));
  // The flag has to be stored before InitItem runs, since drawItem reads it back to remove the
  // lock and swap purchase for select. The purchase also stores itemIndex, but Selected_Gun waits
  // for select or a thumbnail.
  GameConfiguration::SetIntegerKeyValue(item->itemName, 1);
  GameConfiguration::SetIntegerKeyValue(GameConfiguration::SelectedItemKey, item->itemIndex);
  InitItem();
  if (UnlockedSOund && KestoSoundManager::isSoundON()) UnlockedSOund->Play();
}

// The weapon on screen is the one played: shop weapon n (counting from 1) is the kit's weapon n.
void ItemSelectionManager::OnSelectBtnClick() {
  // With entry 2 on show and owned, 3 goes to Selected_Gun. For a locked weapon or an empty slot
  // the earlier choice stays in the profile, and loading starts with that.
  if (const ItemAttributes* item = shown(); item && item->owned()) {
    GameConfiguration::SetIntegerKeyValue(GameConfiguration::SelectedItemKey, item->itemIndex);
    GameConfiguration::SetIntegerKeyValue(kSelectedGunKey, counter + 1);
  }
  menu::setActive(itemViewCamera, false);
  if (MainMenuController* controller = MainMenuController::Instance()) controller->ShowLoadingScreen();
  menu::showInterstitial(PlaceholderName::ItemSelectNext);
  CrossPromoIcons::HideIcons();
  CrossPromoIcons::ShowIcons(ScreeName::Loading);
  menu::hideTopBar();
  gameObject().setActive(false);
  MainMenuController::setScreenFlags(0, 0, 0);
}

// Also reached from the device's back key through update. The flag isFromMainMenu is used up here,
// so the top bar buttons come back once for each entry that set it.
void ItemSelectionManager::OnBackBtnCLick() {
  if (MainMenuController* controller = MainMenuController::Instance()) {
    menu::clickSound();
    menu::setActive(controller->ItemSelectionPanel, false);
    if (MainMenuController::isFromMainMenu) {
      controller->TopBarBtnsStatus(true);
      MainMenuController::isFromMainMenu = false;
    }
  }
  CrossPromoIcons::HideIcons();
  MainMenuController::setScreenFlags(0, 0, 0);
}

// The reward goes onto the wallet as it stands when the video ends: coins earned or spent while it
// played are kept.
void ItemSelectionManager::OnWatchVideoBtnClick2() {
  // The callback works on the screen it is handed, not on a captured pointer. The camera returns
  // 2.5 seconds after the reward through a call by name, so the string has to match the operation
  // registered in reflect.
  showRewardedVideo(*this, PlaceholderName::ItemSelectionRewarded, [](ItemSelectionManager& screen) {
    platform::DebugLog::info("test0 : Rewarded Video Successful");
    GameConfiguration::addTotalCash(kVideoCoins);
    screen.invoke("ShowItemViewCamera", kCameraBackSeconds);
  });
}

void ItemSelectionManager::ShowItemViewCamera() {
  menu::setActive(itemViewCamera, true);
}

void ItemSelectionManager::HideAndShowBtnClick() {
  // The state is read before the switch, and the caption names what the next press will do: hiding
  // a visible panel leaves "Show  Panel".
  const bool shownNow = menu::isActive(hideShowPanel);
  menu::setActive(hideShowPanel, !shownNow);
  setText(hideShowTxt, shownNow ? kShowPanelCaption : kHidePanelCaption);
}

// Changes just the camera, so the weapon model is not rendered through it until CloseSorryPanel
// turns it on again.
void ItemSelectionManager::ShowSorryPanel() {
  menu::setActive(itemViewCamera, false);
}

void ItemSelectionManager::CloseSorryPanel() {
  menu::clickSound();
  menu::setActive(itemViewCamera, true);
}
