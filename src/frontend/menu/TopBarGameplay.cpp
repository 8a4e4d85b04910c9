/*
 * Keeps the coin total on screen and turns presses on the bar into actions. The settings,
 * coin-offer and more-games buttons emit static signals, so the bar needs no pointer to the
 * screens that answer; the exit question, the return to the menu and the rewarded video are
 * handled here. The total is not cached: RefreshTotalCoinsTxt reads it from GameConfiguration when
 * the bar is enabled, shown or told that the cash changed.
 */
#include "frontend/menu/TopBarGameplay.h"

#include "frontend/PersistentInstance.h"
#include "frontend/RewardedVideo.h"
#include "frontend/menu/CrossPromoIcons.h"
#include "frontend/menu/GenericPopup.h"
#include "platform/device/Application.h"
#include "platform/log/DebugLog.h"
#include "profile/GameConfiguration.h"
#include "sdk/Guarded.h"

namespace {

using guarded::setActive;

}  // namespace

platform::Ref<TopBarGameplay> TopBarGameplay::_instance;

void TopBarGameplay::reflect(platform::TypeBuilder<TopBarGameplay>& type) {
  type.field("_TextCoinsTOtal", &TopBarGameplay::_TextCoinsTOtal)
      .field("_MoreGamesLink", &TopBarGameplay::_MoreGamesLink)
      .field("_sceneName", &TopBarGameplay::_sceneName)
      .field("_UIRoot", &TopBarGameplay::_UIRoot)
      .field("_ExitPanel", &TopBarGameplay::_ExitPanel)
      .field("_ExitBtn", &TopBarGameplay::_ExitBtn)
      .field("_SettingBtn", &TopBarGameplay::_SettingBtn)
      .field("_WatchvideoBtn", &TopBarGameplay::_WatchvideoBtn)
      .field("_MoreGamesBtn", &TopBarGameplay::_MoreGamesBtn)
      .operation("ShowTopBar", &TopBarGameplay::ShowTopBar)
      .operation("HideTopBar", &TopBarGameplay::HideTopBar)
      .operation("MoreGameBtnStatus", &TopBarGameplay::MoreGameBtnStatus)
      .operation("SettingBtnStatus", &TopBarGameplay::SettingBtnStatus)
      .operation("WatchVideoBtnStatus", &TopBarGameplay::WatchVideoBtnStatus)
      .operation("ShowExitBtn", &TopBarGameplay::ShowExitBtn)
      .operation("HideExitBtn", &TopBarGameplay::HideExitBtn)
      .operation("RefreshTotalCoinsTxt", &TopBarGameplay::RefreshTotalCoinsTxt)
      .operation("OpenSettingPanel", &TopBarGameplay::OpenSettingPanel)
      .operation("RewardedVideoCoins", &TopBarGameplay::RewardedVideoCoins)
      .operation("CashPlusBtnClick", &TopBarGameplay::CashPlusBtnClick)
      .operation("OpenMainMenu", &TopBarGameplay::OpenMainMenu)
      .operation("OpenMoreGames", &TopBarGameplay::OpenMoreGames)
      .operation("ExitBtnClick", &TopBarGameplay::ExitBtnClick)
      .operation("OnExitYes", &TopBarGameplay::OnExitYes)
      .operation("OnExitNO", &TopBarGameplay::OnExitNO);
}

TopBarGameplay* TopBarGameplay::Instance() {
  return _instance.live();
}

// Only the bar that wins the claim subscribes. The handler ignores the number it is passed and
// reads the total again, so the label has a single source.
void TopBarGameplay::awake() {
  if (claimPersistentInstance(_instance, *this))
    GameConfiguration::cashChanged.connect(*this, [this](int) { RefreshTotalCoinsTxt(); });
}

void TopBarGameplay::onEnable() {
  RefreshTotalCoinsTxt();
}

void TopBarGameplay::ShowTopBar() {
  setActive(_UIRoot, true);
  RefreshTotalCoinsTxt();
}

void TopBarGameplay::HideTopBar() {
  setActive(_UIRoot, false);
}

void TopBarGameplay::MoreGameBtnStatus(bool state) {
  setActive(_MoreGamesBtn, state);
  platform::DebugLog::info(state ? "More Games Enable" : "More Games Disable");
}

void TopBarGameplay::SettingBtnStatus(bool state) {
  setActive(_SettingBtn, state);
}

void TopBarGameplay::WatchVideoBtnStatus(bool state) {
  setActive(_WatchvideoBtn, state);
}

// The exit button stays as the scene left it when asked to show: only hiding is ever needed.
void TopBarGameplay::ShowExitBtn() {}

void TopBarGameplay::HideExitBtn() {
  setActive(_ExitBtn, false);
}

void TopBarGameplay::RefreshTotalCoinsTxt() {
  guarded::setText(_TextCoinsTOtal, std::to_string(GameConfiguration::getTotalCash()));
}

// With no listener connected the signal opens nothing, yet the interstitial is still requested and
// the event logged.
void TopBarGameplay::OpenSettingPanel() {
  settingsAsked.emit();
  guarded::showInterstitial(PlaceholderName::SettingsBtn);
  guarded::logEvent(KestoAnalyticsEvent::SettingsBtn);
}

void TopBarGameplay::RewardedVideoCoins() {
  // The coins are paid in the callback, not at the click. They are added before the popup is
  // looked up, so a missing popup costs only the message.
  showRewardedVideo(*this, PlaceholderName::MainMenuRewarded, [](TopBarGameplay&) {
    GameConfiguration::addTotalCash(kVideoCoins);
    // The message spells out 1000 as text, apart from kVideoCoins, so the two have to be changed
    // together.
    if (GenericPopup* popup = GenericPopup::Instance())
      popup->SetMessageText(GenericPopup::kSuccess, " 1000 Coins");
  });
}

void TopBarGameplay::CashPlusBtnClick() {
  coinOffersAsked.emit();
}

void TopBarGameplay::OpenMainMenu() {
  engine().loadScene(_sceneName);
}

void TopBarGameplay::OpenMoreGames() {
  moreGamesAsked.emit();
}

// The question takes the bar's place, and OnExitNO swaps them back. The exit panel must not sit
// under _UIRoot, or it would vanish together with the bar.
void TopBarGameplay::ExitBtnClick() {
  CrossPromoIcons::HideIcons();
  setActive(_ExitPanel, true);
  setActive(_UIRoot, false);
}

void TopBarGameplay::OnExitYes() {
  engine().application().quit();
}

// Also reached through topbar::closeShownScreen when the exit question is showing.
void TopBarGameplay::OnExitNO() {
  setActive(_ExitPanel, false);
  setActive(_UIRoot, true);
}
