/*
 * Takes one banner through loading, hiding and destruction with three flags, and sends the
 * combined result to the simulated screen after each change. LoadAd only queues a request;
 * loadFinished receives the outcome later.
 */
#include "platform/ads/AdmobBannerView.h"

#include "platform/ads/AdSimulation.h"
#include "platform/log/DebugLog.h"

namespace platform {

void AdmobBannerView::LoadAd() {
  AdSimulation* screen = AdSimulation::running();
  if (destroyed_ || !screen) return;
  std::weak_ptr<AdmobBannerView> self = weak_from_this();
  if (self.expired()) {
    DebugLog::error("AdMob: banner ad unit " + adUnitId_ + " must be held by std::shared_ptr to load");
    return;
  }
  screen->scheduleLoad(AdNetwork::Admob, AdKind::Banner, [self](bool filled) {
    if (auto banner = self.lock()) banner->loadFinished(filled);
  });
}

void AdmobBannerView::Show() {
  if (destroyed_) return;
  hidden_ = false;
  refreshScreen();
}

void AdmobBannerView::Hide() {
  if (destroyed_) return;
  hidden_ = true;
  refreshScreen();
}

void AdmobBannerView::Destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  loaded_ = false;
  refreshScreen();
}

void AdmobBannerView::loadFinished(bool filled) {
  // Destroy() may have run between the request and this callback; without the check the banner
  // would count as loaded again and call the game's reports.
  if (destroyed_) return;
  loaded_ = filled;
  if (filled) {
    if (OnAdLoaded) OnAdLoaded("banner ad unit " + adUnitId_ + " loaded");
  } else if (OnAdFailedToLoad) {
    OnAdFailedToLoad("No fill for banner ad unit " + adUnitId_);
  }
  // Runs after the report, so a Hide() inside it already counts. A failed reload takes a visible
  // banner off here.
  refreshScreen();
}

void AdmobBannerView::refreshScreen() const {
  if (AdSimulation* screen = AdSimulation::running()) {
    screen->setBannerVisible(AdNetwork::Admob, loaded_ && !hidden_ && !destroyed_);
  }
}

}  // namespace platform
