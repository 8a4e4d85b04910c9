/*
 * Connects the buttons of a trial panel to the ads, analytics and cross-promotion services. The
 * interstitial and rewarded buttons differ only in their placement and meet in two private
 * helpers. Services are looked up anew on each press, and a press has no effect when the one it
 * needs is absent. The coin total lives in the preference store, not in the panel, so a reward can
 * be paid after the panel has gone.
 */
#include "sdk/ads/KestoAllPluginsDemo.h"

#include "platform/crosspromo/CrossPromoClientController.h"
#include "platform/log/DebugLog.h"
#include "platform/store/PreferenceStore.h"
#include "sdk/ads/KestoAdsManager.h"
#include "sdk/ads/KestoConstants.h"
#include "sdk/ads/ScreeName.h"
#include "sdk/services/KestoAnalyticsManager.h"

void KestoAllPluginsDemo::reflect(platform::TypeBuilder<KestoAllPluginsDemo>& type) {
  using D = KestoAllPluginsDemo;
  // Operations are registered under text names. The empty request and callback ones must stay in
  // the list too, because old panels are still wired to them.
  type.field("totalCoins", &D::totalCoins)
      .operation("showBanner", &D::showBanner)
      .operation("hideBanner", &D::hideBanner)
      .operation("destroyBanner", &D::destroyBanner)
      .operation("showInterstitialMainMenu", &D::showInterstitialMainMenu)
      .operation("showInterstitialExit", &D::showInterstitialExit)
      .operation("showInterstitialStore", &D::showInterstitialStore)
      .operation("showCrossPromoInterstitial", &D::showCrossPromoInterstitial)
      .operation("showRewardedMainMenuVideo", &D::showRewardedMainMenuVideo)
      .operation("showRewardedStoreVideo", &D::showRewardedStoreVideo)
      .operation("FlurryEventsBtnClick", &D::FlurryEventsBtnClick)
      .operation("ShowCrossPromoiconsWithXButton", &D::ShowCrossPromoiconsWithXButton)
      .operation("requestInterstitial", &D::requestInterstitial)
      .operation("showInterstitialCallback", &D::showInterstitialCallback)
      .operation("requestRewardedVideo", &D::requestRewardedVideo);
}

void KestoAllPluginsDemo::showBanner() {
  if (KestoAdsManager* ads = KestoAdsManager::Instance()) ads->showBanner();
}

void KestoAllPluginsDemo::hideBanner() {
  if (KestoAdsManager* ads = KestoAdsManager::Instance()) ads->hideBanner();
}

void KestoAllPluginsDemo::destroyBanner() {
  if (KestoAdsManager* ads = KestoAdsManager::Instance()) ads->destroyBanner();
}

void KestoAllPluginsDemo::showInterstitialMainMenu() {
  showInterstitial(PlaceholderName::MainMenuPlay);
}

void KestoAllPluginsDemo::showInterstitialExit() {
  // There is no placement named after the exit, so this button walks the waterfall of Location1.
  showInterstitial(PlaceholderName::Location1);
}

void KestoAllPluginsDemo::showInterstitialStore() {
  showInterstitial(PlaceholderName::ItemSelectNext);
}

void KestoAllPluginsDemo::showCrossPromoInterstitial() {
  // Asks for the same placement as showInterstitialMainMenu() and does not call the house driver
  // itself. Whether the house ad appears depends on the networks listed for MainMenuPlay.
  showInterstitial(PlaceholderName::MainMenuPlay);
}

void KestoAllPluginsDemo::showRewardedMainMenuVideo() {
  showRewarded(PlaceholderName::MainMenuRewarded);
}

void KestoAllPluginsDemo::showRewardedStoreVideo() {
  showRewarded(PlaceholderName::ItemSelectionRewarded);
}

void KestoAllPluginsDemo::FlurryEventsBtnClick(const std::string& buttonName) {
  if (KestoAnalyticsManager* analytics = KestoAnalyticsManager::Instance()) analytics->LogEvent(buttonName);
}

void KestoAllPluginsDemo::ShowCrossPromoiconsWithXButton() {
  // Instance is a variable here, not a function; the local copy makes the test and the call use
  // the same handle.
  if (auto icons = platform::CrossPromoClientController::Instance)
    icons->ShowIcons(std::string(screeNameText(ScreeName::MainMenu)));
}

void KestoAllPluginsDemo::showInterstitial(PlaceholderName placement) {
  if (KestoAdsManager* ads = KestoAdsManager::Instance()) ads->ShowInterstitial(placement);
}

void KestoAllPluginsDemo::showRewarded(PlaceholderName placement) {
  KestoAdsManager* ads = KestoAdsManager::Instance();
  // Without a manager the callback is never stored, so no reward can follow this press.
  if (!ads) return;
  // The label is held weakly: the reward may arrive after the panel has gone.
  ads->ShowRewardedVideo(placement, [label = totalCoins](const std::string& adState, const std::string&) {
    // Any other state leaves the coins and the label untouched.
    if (adState != KestoConstants::KEY_RewardedComplete) return;
    platform::DebugLog::info("You got 100 coins reward");
    platform::PreferenceStore& store = platform::PreferenceStore::current();
    // The total is read when the reward arrives, not when the video is requested, so rewards add
    // up. With nothing saved, the first gives 0 + 100 = 100 and the next 100 + 100 = 200.
    const int total = store.GetInt(kCoinsKey, 0) + kRewardCoins;
    store.SetInt(kCoinsKey, total);
    // The coins are stored before the label is touched, so a vanished panel costs only the text
    // update.
    if (label) label->text = "Total Coins: " + std::to_string(total);
  });
}
