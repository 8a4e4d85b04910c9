/*
 * Sells grenades and medic kits from one panel that shows a single item at a time. The stocks live
 * in the profile; totalGernade and totalMedic are copies, loaded by UpdateGrenadeMediKitUI when
 * the panel is enabled or isGrenadeMediBuy is raised, and drawCounts prints those copies. showItem
 * picks the visible item and records it in currentItemIndex, which BuyItem reads to choose the
 * price, profile key and counter it hands to buy. Next and Back both close the panel, but Back
 * also restores the time scale and emits closedByBack.
 */
#include "frontend/selection/GernadeMedicSelection.h"

#include "frontend/menu/GenericPopup.h"
#include "frontend/menu/MainMenuController.h"
#include "frontend/menu/MenuServices.h"
#include "frontend/menu/TopBarGameplay.h"
#include "platform/core/Engine.h"
#include "platform/log/DebugLog.h"
#include "platform/time/Time.h"
#include "profile/Counts.h"
#include "profile/GameConfiguration.h"
#include "sdk/Guarded.h"

namespace {

constexpr const char* kFirstTimeKey = "FirstTime";

using guarded::setText;

// Each count label sits inside a frame shown only with its item.
void setFrameActive(const platform::Ref<platform::Text>& label, bool active) {
  // A label that is unset, or whose object has no parent, is passed over.
  platform::Text* target = label.get();
  if (target && target->gameObject().parent()) target->gameObject().parent()->setActive(active);
}

}  // namespace

void GernadeMedicSelection::reflect(platform::TypeBuilder<GernadeMedicSelection>& type) {
  type.field("gernadeModel", &GernadeMedicSelection::gernadeModel)
      .field("medicKitModel", &GernadeMedicSelection::medicKitModel)
      .field("gernadeSpecs", &GernadeMedicSelection::gernadeSpecs)
      .field("medicKitSpecs", &GernadeMedicSelection::medicKitSpecs)
      .field("rightArrow", &GernadeMedicSelection::rightArrow)
      .field("leftArrow", &GernadeMedicSelection::leftArrow)
      .field("gernadePrice", &GernadeMedicSelection::gernadePrice)
      .field("medicKitPrice", &GernadeMedicSelection::medicKitPrice)
      .field("gernadeDescriptionString", &GernadeMedicSelection::gernadeDescriptionString)
      .field("medicDescriptionString", &GernadeMedicSelection::medicDescriptionString)
      .field("itemPriceText", &GernadeMedicSelection::itemPriceText)
      .field("descriptionText", &GernadeMedicSelection::descriptionText)
      .field("totalGernadeText", &GernadeMedicSelection::totalGernadeText)
      .field("totalMedicKitsText", &GernadeMedicSelection::totalMedicKitsText)
      .field("totalGernade", &GernadeMedicSelection::totalGernade)
      .field("totalMedic", &GernadeMedicSelection::totalMedic)
      .field("currentItemIndex", &GernadeMedicSelection::currentItemIndex)
      .operation("RightArrow", &GernadeMedicSelection::RightArrow)
      .operation("LeftArrow", &GernadeMedicSelection::LeftArrow)
      .operation("Initialization", &GernadeMedicSelection::Initialization)
      .operation("BuyItem", &GernadeMedicSelection::BuyItem)
      .operation("UpdateGrenadeMediKitUI", &GernadeMedicSelection::UpdateGrenadeMediKitUI)
      .operation("Next", &GernadeMedicSelection::Next)
      .operation("Back", &GernadeMedicSelection::Back);
}

// The stocks change away from this panel (a level, the daily reward): they are redrawn at every opening.
void GernadeMedicSelection::onEnable() {
  // A profile without the FirstTime flag reads 0 and is given one grenade and one medic kit on top
  // of what it holds. The flag is then set to 1, so later openings skip the gift.
  if (GameConfiguration::GetIntegerKeyValue(kFirstTimeKey, 0) == 0) {
    for (const std::string* key : {&GameConfiguration::KEY_GRENADE, &GameConfiguration::KEY_MEDIKIT})
      GameConfiguration::SetIntegerKeyValue(
          *key, counts::addToStock(GameConfiguration::GetIntegerKeyValue(*key, 0), 1));
    GameConfiguration::SetIntegerKeyValue(kFirstTimeKey, 1);
  }
  // Runs after the gift so that the labels already include it.
  UpdateGrenadeMediKitUI();
}

void GernadeMedicSelection::start() {
  Initialization();
}

void GernadeMedicSelection::update() {
  // The flag is shared and static: whoever raises it gets one redraw here, and clearing it
  // afterwards keeps the profile from being read again each frame.
  if (!GameConfiguration::isGrenadeMediBuy) return;
  UpdateGrenadeMediKitUI();
  GameConfiguration::isGrenadeMediBuy = false;
  platform::DebugLog::info("Yes Its Purchased ");
}

void GernadeMedicSelection::Initialization() {
  showItem(true);
}

void GernadeMedicSelection::LeftArrow() {
  showItem(true);
}

void GernadeMedicSelection::RightArrow() {
  showItem(false);
}

// True shows the grenade, false the medic kit; paired objects get opposite values, so the two are
// never shown together. The grenade view offers just the right arrow and the medic kit view just
// the left, which is why the arrows need no wrapping.
void GernadeMedicSelection::showItem(bool grenade) {
  menu::setActive(medicKitModel, !grenade);
  menu::setActive(gernadeModel, grenade);
  menu::setActive(gernadeSpecs, grenade);
  menu::setActive(medicKitSpecs, !grenade);
  setText(itemPriceText, std::to_string(grenade ? gernadePrice : medicKitPrice));
  setText(descriptionText, grenade ? gernadeDescriptionString : medicDescriptionString);
  drawCounts();
  setFrameActive(totalGernadeText, grenade);
  setFrameActive(totalMedicKitsText, !grenade);
  menu::setActive(leftArrow, !grenade);
  menu::setActive(rightArrow, grenade);
  // BuyItem depends on this index, so a change of view has to pass through here or the purchase
  // would go to the other item.
  currentItemIndex = grenade ? 0 : 1;
}

void GernadeMedicSelection::drawCounts() {
  setText(totalGernadeText, std::to_string(totalGernade));
  setText(totalMedicKitsText, std::to_string(totalMedic));
}

void GernadeMedicSelection::UpdateGrenadeMediKitUI() {
  totalGernade = GameConfiguration::GetIntegerKeyValue(GameConfiguration::KEY_GRENADE, 0);
  totalMedic = GameConfiguration::GetIntegerKeyValue(GameConfiguration::KEY_MEDIKIT, 0);
  drawCounts();
}

void GernadeMedicSelection::BuyItem() {
  // Index 1 buys a medic kit; any other value buys a grenade.
  if (currentItemIndex != 1)
    buy(gernadePrice, GameConfiguration::KEY_GRENADE, totalGernade, " 1 Gernade");
  else
    buy(medicKitPrice, GameConfiguration::KEY_MEDIKIT, totalMedic, " 1 MediKit");
}

// One item per press; the count shown is the profile's, so a gift received meanwhile is kept.
bool GernadeMedicSelection::buy(int price, const std::string& key, int& total, const char* message) {
  const int cash = GameConfiguration::getTotalCash();
  // A price equal to the cash still goes through: 100 for 100 leaves 0. With 99 the stock and
  // wallet stay untouched and the top bar's cash button action runs instead.
  if (price > cash) {
    if (TopBarGameplay* bar = TopBarGameplay::Instance()) bar->CashPlusBtnClick();
    return false;
  }
  // total refers to the member passed in by BuyItem, so drawCounts below prints the new stock
  // without another profile read.
  total = counts::addToStock(GameConfiguration::GetIntegerKeyValue(key, 0), 1);
  GameConfiguration::SetIntegerKeyValue(key, total);
  GameConfiguration::setTotalCash(counts::subtract(cash, price));
  drawCounts();
  if (GenericPopup* popup = GenericPopup::Instance()) popup->SetMessageText(GenericPopup::kSuccess, message);
  return true;
}

void GernadeMedicSelection::Next() {
  if (MainMenuController* controller = MainMenuController::Instance()) controller->ShowLoadingScreen();
  menu::hideTopBar();
  gameObject().setActive(false);
}

void GernadeMedicSelection::Back() {
  if (MainMenuController* controller = MainMenuController::Instance())
    menu::setActive(controller->ItemSelectionPanel, true);
  gameObject().setActive(false);
  engine().time().setTimeScale(1.0f);
  // Emitted last, when the panel is already inactive and time runs at normal speed, so listeners
  // find the shop closed.
  closedByBack.emit();
}
