// The ads manager's Vexa Ads driver: set-up, requests, shows and the network's reports.
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "sdk/ads/KestoAdsManager.h"

using platform::VexaAds;

// Gives the id only when the ids have been filled in and isMissing does not reject this one, so
// callers need a single test.
std::optional<std::string> KestoAdsManager::vexaGameId() const {
  if (!_kestoAdNetworkIDS || KestoAdNetworkIDS::isMissing(_kestoAdNetworkIDS->_vexaAppID))
    return std::nullopt;
  return _kestoAdNetworkIDS->_vexaAppID;
}

void KestoAdsManager::intializeVexaAds() {
  if (!ShouldProceedForAds()) return;
  const auto gameId = vexaGameId();
  if (!gameId) {
    log("Vexa Ads ID Empty");
    return;
  }
  VexaAds::Initialize(*gameId, _TestMode,
                      {VexaAdVideoPlacement,
                       {{VexaAdRewardPlacement, platform::AdKind::Rewarded},
                        {VexaAdBannerPlacement, platform::AdKind::Banner}}});
  // Set before the requests below, so that reports about them can reach this manager.
  VexaAds::SetListener(this);
  listeningToVexa_ = true;
  RequestVexaInterstitial();
  RequestVexaRewardedAds();
  intializeVexaBanner();
}

// Loads the banner only when Vexa heads the banner's waterfall: with ADMOB first and VEXA second,
// nothing is loaded here. It repeats the checks of intializeVexaAds, so it does not depend on
// having been called from there.
void KestoAdsManager::intializeVexaBanner() {
  if (!ShouldProceedForAds()) return;
  const KestoBannerMediation& banner = bannerSettings();
  if (!banner._isEnabled) {
    log("Banner Ad Disbale");
  } else if (!banner._adNetworkName.empty() && banner._adNetworkName.front() == AdNetworkName::VEXA) {
    if (!vexaGameId()) {
      log("Vexa App Id empty");
      return;
    }
    VexaAds::Load(VexaAdBannerPlacement);
    // Recorded as soon as the load is requested, without waiting for the banner to arrive.
    _currentBannerNetwork = AdNetworkName::VEXA;
  } else {
    log("Vexa Banner Ad not at No.1 in list");
  }
}

void KestoAdsManager::RequestVexaInterstitial() {
  if (ShouldProceedForAds()) VexaAds::Load(VexaAdVideoPlacement);
}

void KestoAdsManager::RequestVexaRewardedAds() {
  if (ShouldProceedForAds()) VexaAds::Load(VexaAdRewardPlacement);
}

// True means only that the show was requested; how the ad ended comes later, through
// OnVexaAdsDidFinish.
bool KestoAdsManager::ShowVexaInterstitial() {
  if (!ShouldProceedForAds()) return false;
  if (!vexaGameId()) {
    log("Vexa Ads ID Empty");
    return false;
  }
  if (!VexaAds::IsReady(VexaAdVideoPlacement)) {
    log("Vexa Ad not available");
    return false;
  }
  logAnalyticsEvent("ShowVexaInterstitial");
  VexaAds::Show();
  return true;
}

bool KestoAdsManager::ShowVexaRewardedAds() {
  if (!ShouldProceedForAds()) return false;
  if (!vexaGameId()) {
    log("Vexa Ads ID Empty");
    return false;
  }
  if (!VexaAds::IsReady(VexaAdRewardPlacement)) {
    log("Vexa Rewarded Ad not available");
    return false;
  }
  // Logged after the three checks, so a refused show leaves no analytics event.
  logAnalyticsEvent("ShowVexaRewardedAds");
  VexaAds::Show(VexaAdRewardPlacement);
  return true;
}

// Reports.

void KestoAdsManager::OnVexaAdsReady(const std::string& placement) {
  log("Vexa ads: OnVexaAdsReady " + placement);
}

void KestoAdsManager::OnVexaAdsDidError(const std::string& message) {
  logError("Vexa ads: OnVexaAdsDidError " + message);
}

void KestoAdsManager::OnVexaAdsDidStart(const std::string&) {}

void KestoAdsManager::OnVexaAdsDidFinish(const std::string& placement, platform::VexaShowResult result) {
  log("Vexa Ads: OnVexaAdsDidFinish() " + placement + std::string(platform::vexaShowResultName(result)));
  // Results other than Finished end here, after the log line, so a rewarded ad that was not
  // finished earns nothing.
  if (result != platform::VexaShowResult::Finished) return;
  // One handler serves the placements together, so the placement's text decides whether a reward
  // is due.
  if (placement == VexaAdRewardPlacement) {
    rewardEarned();
  } else {
    engine().audio().setPaused(false);
  }
}
