// The ads manager's driver of the house interstitial.
#include "sdk/ads/KestoAdsManager.h"

void KestoAdsManager::intializeKestoVrossPromotion() {
  if (!ShouldProceedForAds()) return;
  platform::CrossPromoInterstitial* house = platform::CrossPromoInterstitial::Instance();
  if (!house || houseLoadedListener_ != 0) return;
  // Its opening and closed events need no answer.
  houseLoadedListener_ = house->addOnLoaded(
      whileAlive<const std::string&>([this](const std::string& text) { log("_onAdLoaded: " + text); }));
}

bool KestoAdsManager::ShowKestoAdsInterstitial() {
  if (!ShouldProceedForAds()) return false;
  platform::CrossPromoInterstitial* house = platform::CrossPromoInterstitial::Instance();
  if (!house || !house->isLoaded()) {
    log("KestoAd Ad not available");
    return false;
  }
  // False when another ad holds the screen, so that the waterfall goes on.
  return house->Show();
}
