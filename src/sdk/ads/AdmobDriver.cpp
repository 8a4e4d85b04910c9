// The ads manager's AdMob driver: set-up, requests and shows.
#include "platform/reflect/Value.h"
#include "sdk/ads/KestoAdsManager.h"
#include "sdk/ads/KestoUtils.h"

// The SDK is initialised before any ad is created. Each step checks its own id and returns by
// itself, so a missing banner id, for example, does not stop the interstitial or the rewarded ad
// from being requested.
void KestoAdsManager::initializeAdmob() {
  if (!ShouldProceedForAds()) return;
  intializeAdmobAppID();
  intializeAdmobBanner();
  intializeAdmobInterstitial();
  RequestAdmobRewardedVideo();
}

// Shared id lookup; the member pointer chooses the id. The missing check comes before the test
// switch, so test mode does not supply an id the file left out. For a present id in test mode, the
// test id is returned and also written into the stored record, where later lookups find it.
std::optional<std::string> KestoAdsManager::admobId(IdField field, const char* testId) {
  if (!_kestoAdNetworkIDS || KestoAdNetworkIDS::isMissing((*_kestoAdNetworkIDS).*field)) return std::nullopt;
  std::optional<std::string>& id = (*_kestoAdNetworkIDS).*field;
  if (_TestMode) id = testId;
  return id;
}

void KestoAdsManager::intializeAdmobAppID() {
  if (!ShouldProceedForAds()) return;
  const auto appId = admobId(&KestoAdNetworkIDS::_admobAppID, kAdmobTestAppID);
  if (!appId) {
    log("Admob App Id empty");
    return;
  }
  platform::AdmobSdk::Initialize(*appId);
}

void KestoAdsManager::intializeAdmobBanner() {
  if (!ShouldProceedForAds()) return;
  const KestoBannerMediation& banner = bannerSettings();
  if (!banner._isEnabled) {
    log("Banner Ad Disbale");
    return;
  }
  // The banner does not walk a waterfall: only the first network counts, so [VEXA, ADMOB] stops
  // here. The empty test must come first, because front() on an empty vector is undefined.
  if (banner._adNetworkName.empty() || banner._adNetworkName.front() != AdNetworkName::ADMOB) {
    log("Admob Banner Ad not at No.1 in list");
    return;
  }
  const auto bannerId = admobId(&KestoAdNetworkIDS::_admobBannerID, kAdmobTestBannerID);
  if (!bannerId) {
    log("AdmobBanner Id empty");
    return;
  }
  // Sizes read from a file are always Banner; AdMob's standard size stands in for a record without one.
  const auto size =
      KestoUtils::GetAdmobBannerSizeFromKestoBannerSize(banner._size).value_or(platform::AdmobAdSize::Banner);
  bannerView = std::make_shared<platform::AdmobBannerView>(
      *bannerId, size, KestoUtils::GetAdmobBannerPosFromKestoBannerPos(banner._position));
  RequestAdmobBanner();
}

void KestoAdsManager::RequestAdmobBanner() {
  if (!ShouldProceedForAds() || !bannerView) return;
  bannerView->LoadAd();
  // Set as soon as the load is requested, not when it completes. showBanner and hideBanner choose
  // their network by this value, so they reach the AdMob view only after this line has run.
  _currentBannerNetwork = AdNetworkName::ADMOB;
}

// Creates the interstitial object once per set-up; the reload after a show goes straight to
// RequestAdmobInterstitial and loads into the same object. The rewarded ad differs in getting a
// new object for each request.
void KestoAdsManager::intializeAdmobInterstitial() {
  if (!ShouldProceedForAds()) return;
  const auto interstitialId = admobId(&KestoAdNetworkIDS::_admobInterstitialID, kAdmobTestInterstitialID);
  if (!interstitialId) {
    log("AdmobInterstitial ID Empty");
    return;
  }
  AM_Interstitial = std::make_shared<platform::AdmobInterstitialAd>(*interstitialId);
  RequestAdmobInterstitial();
}

void KestoAdsManager::RequestAdmobInterstitial() {
  if (!ShouldProceedForAds() || !AM_Interstitial) return;
  // The handlers are attached before LoadAd so that the outcome of this load is reported.
  AM_Interstitial->OnAdLoaded = whileAlive<const std::string&>(
      [this](const std::string& info) { log("AM_Interstitial_OnAdLoaded " + info); });
  AM_Interstitial->OnAdFailedToLoad = whileAlive<const std::string&>(
      [this](const std::string& message) { log("AM_Interstitial_OnAdFailedToLoad " + message); });
  AM_Interstitial->LoadAd();
}

// Serves both the first request at set-up and the later ones from RequestRewardedCR. The id is
// looked up again each time, so a reload uses the record as it stands then.
void KestoAdsManager::RequestAdmobRewardedVideo() {
  if (!ShouldProceedForAds()) return;
  const auto rewardedId = admobId(&KestoAdNetworkIDS::_admobRewardedID, kAdmobTestRewardedID);
  if (!rewardedId) {
    log("Admob Rewarded ID Empty");
    return;
  }
  // A new ad each time; one still on screen keeps its reports, so its reward and close still arrive.
  AM_rewardedAd = std::make_shared<platform::AdmobRewardedAd>(*rewardedId);
  AM_rewardedAd->OnAdLoaded = whileAlive<const std::string&>(
      [this](const std::string&) { log("HandleRewardedAdLoaded event received"); });
  AM_rewardedAd->OnAdFailedToLoad = whileAlive<const std::string&>([this](const std::string& message) {
    log("HandleRewardedAdFailedToLoad event received with message: " + message);
  });
  AM_rewardedAd->OnAdOpening = whileAlive<>([this] { log("HandleRewardedAdOpening event received"); });
  AM_rewardedAd->OnAdFailedToShow = whileAlive<const std::string&>([this](const std::string& message) {
    log("HandleRewardedAdFailedToShow event received with message: " + message);
  });
  // The reward is granted on this event and not on closing, so closing the ad early does not by
  // itself grant one. Type and amount go only into the log line; rewardEarned receives neither.
  AM_rewardedAd->OnUserEarnedReward =
      whileAlive<const std::string&, double>([this](const std::string& type, double amount) {
        log("HandleRewardedAdRewarded event received for " +
            platform::formatFloat(static_cast<float>(amount)) + " " + type);
        rewardEarned();
      });
  // No second reload here: the show that put this ad on screen has already scheduled one.
  AM_rewardedAd->OnAdClosed = whileAlive<>([this] { log("HandleRewardedAdClosed event received"); });
  AM_rewardedAd->LoadAd();
}

// Returns true only when Show was called. The waterfall reads false as a reason to try the next
// network, and true as the end of the walk, after which it schedules the reload.
bool KestoAdsManager::showAdmobInterstitial() {
  if (!ShouldProceedForAds()) return false;
  // Only the presence of the id matters here; the ad object already holds the one it was created
  // with.
  if (!admobId(&KestoAdNetworkIDS::_admobInterstitialID, kAdmobTestInterstitialID)) {
    log("AdmobInterstitial ID Empty");
    return false;
  }
  // The pointer is null when set-up stopped before creating the ad, so it is tested before
  // IsLoaded.
  if (!AM_Interstitial || !AM_Interstitial->IsLoaded()) return false;
  AM_Interstitial->Show();
  return true;
}

// Follows the same contract as showAdmobInterstitial. With [ADMOB, VEXA] and no AdMob ad loaded,
// false sends the walk on to VEXA; if no network shows, ShowRewardedVideo displays its alert.
bool KestoAdsManager::showAdmobRewardedAds() {
  if (!ShouldProceedForAds()) return false;
  if (!admobId(&KestoAdNetworkIDS::_admobRewardedID, kAdmobTestRewardedID)) {
    log("AdmobRewarded ID Empty");
    return false;
  }
  if (!AM_rewardedAd || !AM_rewardedAd->IsLoaded()) return false;
  // Placed after the checks, so the event counts attempts that reach Show and not requests that
  // found no loaded ad.
  logAnalyticsEvent("showAdmobRewardedAds");
  AM_rewardedAd->Show();
  return true;
}
