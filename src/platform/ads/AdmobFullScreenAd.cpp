/*
 * Carries a full-screen ad from load request to close. LoadAd queues a request, loadFinished
 * stores the fill result, Show spends it and hands the screen two callbacks, and ended turns the
 * way the ad finished into a close or a failed-to-show report.
 */
#include "platform/ads/AdmobFullScreenAd.h"

#include "platform/ads/AdSimulation.h"
#include "platform/log/DebugLog.h"

namespace platform {

void AdmobFullScreenAd::LoadAd() {
  AdSimulation* screen = AdSimulation::running();
  if (!screen) return;
  std::weak_ptr<AdmobFullScreenAd> self = weak_from_this();
  if (self.expired()) {
    DebugLog::error("AdMob: " + describe() + " must be held by std::shared_ptr to load");
    return;
  }
  // Weak: an ad the game has dropped before its load completes hears nothing.
  screen->scheduleLoad(AdNetwork::Admob, kind_, [self](bool filled) {
    if (auto ad = self.lock()) ad->loadFinished(filled);
  });
}

void AdmobFullScreenAd::Show() {
  AdSimulation* screen = AdSimulation::running();
  if (!screen) return;
  if (!loaded_) {
    failToShow("The ad is not loaded yet");
    return;
  }
  // Gives null for an ad that no std::shared_ptr owns, where shared_from_this() would throw
  // std::bad_weak_ptr.
  std::shared_ptr<AdmobFullScreenAd> self = weak_from_this().lock();
  if (!self) {
    DebugLog::error("AdMob: " + describe() + " must be held by std::shared_ptr to show");
    return;
  }
  // The screen holds the ad until it closes, so its reports arrive even after the game replaced it.
  AdSimulation::ShowReports reports{[self] { self->reportReward(); },
                                    [self](AdEnd end) { self->ended(end); }};
  // A refusal leaves loaded_ set, so the same ad can be shown once the screen is free, without
  // another load.
  if (!screen->showFullScreen(AdNetwork::Admob, kind_, std::move(reports))) {
    failToShow("Another ad is on screen");
    return;
  }
  // Cleared before the report, so IsLoaded() is already false when the game's OnAdOpening runs.
  loaded_ = false;
  if (OnAdOpening) OnAdOpening();
}

void AdmobFullScreenAd::loadFinished(bool filled) {
  loaded_ = filled;
  if (filled) {
    if (OnAdLoaded) OnAdLoaded(describe() + " loaded");
  } else if (OnAdFailedToLoad) {
    OnAdFailedToLoad("No fill for " + describe());
  }
}

void AdmobFullScreenAd::ended(AdEnd end) {
  // A failure here can follow OnAdOpening and gives no OnAdClosed; Completed and Skipped both end
  // in OnAdClosed.
  if (end == AdEnd::Failed) {
    failToShow("The ad failed while showing");
  } else if (OnAdClosed) {
    OnAdClosed();
  }
}

void AdmobFullScreenAd::failToShow(const std::string& message) {
  if (OnAdFailedToShow) OnAdFailedToShow(message);
}

std::string AdmobFullScreenAd::describe() const {
  return std::string(adKindName(kind_)) + " ad unit " + adUnitId_;
}

}  // namespace platform
