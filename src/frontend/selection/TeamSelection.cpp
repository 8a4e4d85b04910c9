/*
 * Shows one team-mate at a time, sells team-mates for cash and stores the index of the equipped
 * one in the profile. The shared state is `counter`, the member on show: SelectTeamMember sets it,
 * and InitItem, fixedUpdate and both button handlers act on it. `selectedMember` follows the
 * stored choice instead, so browsing leaves the companion alone until Select is pressed. Ownership
 * is kept in the profile under the member's name, and InitItem reads it again at each redraw.
 */
#include "frontend/selection/TeamSelection.h"

#include "frontend/menu/CrossPromoIcons.h"
#include "frontend/menu/MainMenuController.h"
#include "frontend/menu/MenuServices.h"
#include "frontend/menu/TopBarGameplay.h"
#include "platform/log/DebugLog.h"
#include "profile/Counts.h"
#include "profile/GameConfiguration.h"
#include "sdk/Guarded.h"

namespace {

using guarded::setText;

// Covers a fixed share of the remaining distance per call, so a bar starts fast and slows near its
// goal. With factor 0.05 and goal 0.8, a bar at 0 goes to 0.04, then to 0.078.
void glide(const platform::Ref<platform::Image>& bar, float goal, float factor) {
  if (platform::Image* image = bar.get()) image->fillAmount += factor * (goal - image->fillAmount);
}

}  // namespace

void TeamSelection::reflect(platform::TypeBuilder<TeamSelection>& type) {
  type.field("itemsList", &TeamSelection::itemsList)
      .field("memberName", &TeamSelection::memberName)
      .field("memberPrice", &TeamSelection::memberPrice)
      .field("healthFiller", &TeamSelection::healthFiller)
      .field("damageFiller", &TeamSelection::damageFiller)
      .field("fireRateFiller", &TeamSelection::fireRateFiller)
      .field("accuracyFiller", &TeamSelection::accuracyFiller)
      .field("selectedIndicator", &TeamSelection::selectedIndicator)
      .field("selectBtn", &TeamSelection::selectBtn)
      .field("purchaseBtn", &TeamSelection::purchaseBtn)
      .field("PriceBar", &TeamSelection::PriceBar)
      .field("selectedMember", &TeamSelection::selectedMember)
      .field("counter", &TeamSelection::counter)
      .operation("SelectTeamMember", &TeamSelection::SelectTeamMember)
      .operation("OnSelectBtnClick", &TeamSelection::OnSelectBtnClick)
      .operation("OnPurchaseBtnClick", &TeamSelection::OnPurchaseBtnClick)
      .operation("InitItem", &TeamSelection::InitItem);
}

std::string TeamSelection::purchaseEvent(int index) {
  return "Friend_" + std::to_string(index) + "_purchased";
}

// Gives null both for an index outside the list and for an empty reference, so callers need one
// check. The range test matters because the index can come straight from the profile.
const TeamItemsList* TeamSelection::member(int index) const {
  if (index < 0 || index >= static_cast<int>(itemsList.size())) return nullptr;
  return itemsList[static_cast<std::size_t>(index)].get();
}

void TeamSelection::hideModelsAndHighlights() {
  for (const auto& highlight : selectedIndicator) menu::setActive(highlight, false);
  for (const auto& entry : itemsList) {
    if (entry) menu::setActive(entry->teamMembers, false);
  }
}

void TeamSelection::onEnable() {
  CrossPromoIcons::HideIcons();
  hideModelsAndHighlights();
  counter = 0;
  // Must come before InitItem, which reads ownership: an entry whose memberName equals this key
  // counts as owned from the first opening. Writing 1 again on later openings changes nothing.
  GameConfiguration::SetIntegerKeyValue(kFirstMember, 1);
  InitItem();
  // Listeners are added once: the panel is opened many times, a purchase must run once per press.
  if (!wired_) {
    if (selectBtn) selectBtn->onClick.addListener(*this, [this] { OnSelectBtnClick(); });
    if (purchaseBtn) purchaseBtn->onClick.addListener(*this, [this] { OnPurchaseBtnClick(); });
    wired_ = true;
  }
  // A profile with no stored choice falls back to entry 0.
  selectedMember = GameConfiguration::GetIntegerKeyValue(GameConfiguration::KEY_TEAM_MEMBER, 0);
  if (const TeamItemsList* chosen = member(selectedMember)) setText(memberName, chosen->memberName);
  menu::setActive(selectBtn, false);
  if (selectedMember >= 0 && selectedMember < static_cast<int>(selectedIndicator.size()))
    menu::setActive(selectedIndicator[static_cast<std::size_t>(selectedMember)], true);
  // Has to run before SelectTeamMember, because equipped() looks at the mark set here and not at
  // the profile.
  showEquippedMark(selectedMember);
  for (const auto& entry : itemsList) {
    if (entry) menu::setActive(entry->teamMembers, false);
  }
  // Replaces the temporary counter of 0 with the stored member and redraws model, highlight, texts
  // and buttons for it.
  SelectTeamMember(selectedMember);
}

void TeamSelection::onDisable() {
  if (MainMenuController::Instance()) CrossPromoIcons::ShowIcons(ScreeName::MainMenu);
  for (const auto& entry : itemsList) {
    if (entry) menu::setActive(entry->teamMembers, false);
  }
}

void TeamSelection::fixedUpdate() {
  const TeamItemsList* shownMember = member(counter);
  if (!shownMember) return;
  glide(healthFiller, shownMember->healthValue, kBarGlide);
  glide(damageFiller, shownMember->damageValue, kBarGlide);
  glide(fireRateFiller, shownMember->fireRateValue, kBarGlide);
  glide(accuracyFiller, shownMember->accuracyValue, kBarGlide);
}

// Walks the whole list so that models other than the one at `counter` are switched off in the same
// pass. An owned member gets the Select button, one not owned gets Purchase and the price bar.
// When `counter` matches no entry, the texts and buttons keep their former state.
void TeamSelection::InitItem() {
  for (int i = 0; i < static_cast<int>(itemsList.size()); ++i) {
    const TeamItemsList* entry = member(i);
    if (!entry) continue;
    if (i != counter) {
      menu::setActive(entry->teamMembers, false);
      continue;
    }
    menu::setActive(entry->teamMembers, true);
    setText(memberName, entry->memberName);
    setText(memberPrice, std::to_string(entry->memberPrice));
    const bool owned = entry->owned();
    menu::setActive(selectBtn, owned);
    menu::setActive(purchaseBtn, !owned);
    menu::setActive(PriceBar, !owned);
  }
  platform::DebugLog::info("Counter Value " + std::to_string(counter));
}

// Reads the equipped state from the mark on screen, so it is right only after showEquippedMark has
// run.
bool TeamSelection::equipped(int index) const {
  const TeamItemsList* entry = member(index);
  return entry && menu::isActive(entry->equippedImage);
}

void TeamSelection::showEquippedMark(int index) {
  for (const auto& entry : itemsList) {
    if (entry) menu::setActive(entry->equippedImage, false);
  }
  if (const TeamItemsList* entry = member(index)) menu::setActive(entry->equippedImage, true);
}

void TeamSelection::SelectTeamMember(int index) {
  counter = index;
  hideModelsAndHighlights();
  const TeamItemsList* entry = member(index);
  if (entry) menu::setActive(entry->teamMembers, true);
  if (index >= 0 && index < static_cast<int>(selectedIndicator.size()))
    menu::setActive(selectedIndicator[static_cast<std::size_t>(index)], true);
  if (entry) setText(memberName, entry->memberName);
  if (!equipped(index)) menu::setActive(selectBtn, true);
  InitItem();
  // InitItem turns Select on for an owned member, the equipped one included, so the button has to
  // be hidden after that call and not before it.
  if (equipped(index)) menu::setActive(selectBtn, false);
}

void TeamSelection::OnSelectBtnClick() {
  const TeamItemsList* entry = member(counter);
  // Nothing is stored for a missing entry or a member not yet owned.
  if (!entry || !entry->owned()) return;
  platform::DebugLog::info("Item Selected : " + entry->memberName);
  GameConfiguration::SetIntegerKeyValue(GameConfiguration::KEY_TEAM_MEMBER, counter);
  selectedMember = GameConfiguration::GetIntegerKeyValue(GameConfiguration::KEY_TEAM_MEMBER, 0);
  showEquippedMark(counter);
  menu::setActive(selectBtn, false);
}

void TeamSelection::OnPurchaseBtnClick() {
  const TeamItemsList* entry = member(counter);
  if (!entry) return;
  const int cash = GameConfiguration::getTotalCash();
  // Cash equal to the price is enough: 500 coins buy a member costing 500 and leave 0.
  if (cash < entry->memberPrice) return;
  GameConfiguration::setTotalCash(counts::subtract(cash, entry->memberPrice));
  GameConfiguration::SetIntegerKeyValue(entry->memberName, 1);
  guarded::logEvent(purchaseEvent(counter));
  // The ownership flag is written by now, so this redraw swaps Purchase and the price bar for
  // Select. Buying does not equip: KEY_TEAM_MEMBER stays as it was until Select is pressed.
  InitItem();
}
