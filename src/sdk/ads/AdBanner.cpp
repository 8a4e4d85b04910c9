// The ads manager's single banner, on whichever network set it up.
#include "platform/time/Routine.h"
#include "sdk/ads/KestoAdsManager.h"
#include "sdk/ads/KestoUtils.h"

using platform::VexaAds;

const KestoBannerMediation& KestoAdsManager::bannerSettings() const {
  // A file without "AdType" leaves no record: read it as a disabled banner.
  static const KestoBannerMediation kNoBanner;
  return _kestoAdType ? _kestoAdType->_kestoBannerMediation : kNoBanner;
}

platform::AdmobBannerView* KestoAdsManager::liveBannerView() const {
  return bannerView && !bannerView->IsDestroyed() ? bannerView.get() : nullptr;
}

void KestoAdsManager::showBanner() {
  if (!ShouldProceedForAds()) return;
  if (_currentBannerNetwork == AdNetworkName::VEXA) {
    startRoutine(ShowBannerWhenReady());
  } else if (_currentBannerNetwork == AdNetworkName::ADMOB) {
    if (auto* view = liveBannerView()) view->Show();
  }
}

void KestoAdsManager::hideBanner() {
  if (!ShouldProceedForAds()) return;
  if (_currentBannerNetwork == AdNetworkName::VEXA) {
    VexaAds::Banner::Hide();
  } else if (_currentBannerNetwork == AdNetworkName::ADMOB) {
    if (auto* view = liveBannerView()) view->Hide();
  }
}

void KestoAdsManager::destroyBanner() {
  if (!ShouldProceedForAds()) return;
  if (auto* view = liveBannerView()) view->Destroy();
}

platform::Routine KestoAdsManager::ShowBannerWhenReady() {
  // Game time: a banner that is not ready yet waits out a pause.
  while (!VexaAds::IsReady(VexaAdBannerPlacement)) co_await platform::WaitSeconds(kBannerPollSeconds);
  VexaAds::Banner::SetPosition(KestoUtils::GetVexaBannerPosFromKestoBannerPos(bannerSettings()._position));
  VexaAds::Banner::Show(VexaAdBannerPlacement);
}
