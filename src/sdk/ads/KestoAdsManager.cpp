#include "sdk/ads/KestoAdsManager.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/reflect/Value.h"
#include "sdk/SdkInstance.h"
#include "sdk/ServerFileDownload.h"
#include "sdk/ads/AdMediationServerController.h"
#include "sdk/ads/KestoAllPluginsDonotDestroy.h"
#include "sdk/ads/KestoConstants.h"
#include "sdk/ads/KestoUtils.h"
#include "sdk/ads/MediationConfiguration.h"
#include "sdk/services/KestoAnalyticsManager.h"
#include "sdk/services/KestoLogsManager.h"
#include "sdk/services/KestoNativeAlert.h"

using platform::VexaAds;

namespace {

const char* const kNotFound = " Not Found Write in Json Server File or in Code";

void logAnalyticsEvent(const std::string& event) {
  if (KestoAnalyticsManager* analytics = KestoAnalyticsManager::Instance()) analytics->LogEvent(event);
}

/// What a network does when a waterfall of one format reaches it.
struct NetworkStep {
  enum class Kind {
    Unknown,  ///< reported as not found
    Quiet,    ///< passed over without a word
    Known,    ///< reported as found; tries to show when it has a driver for the format
  };
  Kind kind = Kind::Unknown;
  bool (KestoAdsManager::*show)() = nullptr;
  /// Started after a show; none for the house interstitial, which reloads by itself.
  platform::Routine (KestoAdsManager::*reload)(AdNetworkName) = nullptr;
};

struct NetworkDriver {
  AdNetworkName network;
  NetworkStep interstitial;
  NetworkStep rewarded;
};

using M = KestoAdsManager;
using Kind = NetworkStep::Kind;

// A network missing here, or missing a format, has no driver for it.
const NetworkDriver kDrivers[] = {
    {AdNetworkName::ADMOB,
     {Kind::Known, &M::showAdmobInterstitial, &M::RequestInterstitialCR},
     {Kind::Known, &M::showAdmobRewardedAds, &M::RequestRewardedCR}},
    {AdNetworkName::VEXA,
     {Kind::Known, &M::ShowVexaInterstitial, &M::RequestInterstitialCR},
     {Kind::Known, &M::ShowVexaRewardedAds, &M::RequestRewardedCR}},
    {AdNetworkName::KESTOADS, {Kind::Known, &M::ShowKestoAdsInterstitial}, {}},
    {AdNetworkName::FACEBOOK, {Kind::Known}, {Kind::Known}},
    {AdNetworkName::APPLOVIN, {Kind::Quiet}, {Kind::Quiet}},
    {AdNetworkName::IRONSOURCE, {Kind::Quiet}, {Kind::Quiet}},
};

}  // namespace

struct KestoAdsManager::Waterfall {
  std::string_view caller;  ///< what the messages start with
  bool rewarded;
  NetworkStep NetworkDriver::*step;
  /// A network without a driver ends the walk: later networks are not tried.
  bool unknownEndsWalk;

  NetworkStep stepOf(AdNetworkName network) const {
    for (const NetworkDriver& driver : kDrivers)
      if (driver.network == network) return driver.*step;
    return {};
  }

  static const Waterfall kInterstitial;
  static const Waterfall kRewarded;
};

const KestoAdsManager::Waterfall KestoAdsManager::Waterfall::kInterstitial{
    "ShowInterstitial(): ", false, &NetworkDriver::interstitial, false};
const KestoAdsManager::Waterfall KestoAdsManager::Waterfall::kRewarded{"ShowRewardedVideo(): ", true,
                                                                       &NetworkDriver::rewarded, true};

platform::Ref<KestoAdsManager> KestoAdsManager::_instance;

template <class... Args, class F>
std::function<void(Args...)> KestoAdsManager::whileAlive(F body) {
  return [self = weak_from_this(), body](Args... args) {
    if (!self.expired()) body(args...);
  };
}

void KestoAdsManager::reflect(platform::TypeBuilder<KestoAdsManager>& type) {
  type.field("_KestoLogs", &KestoAdsManager::_KestoLogs)
      .field("_AllEnabled", &KestoAdsManager::_AllEnabled)
      .field("_TestMode", &KestoAdsManager::_TestMode)
      .field("VexaAdRewardPlacement", &KestoAdsManager::VexaAdRewardPlacement)
      .field("VexaAdVideoPlacement", &KestoAdsManager::VexaAdVideoPlacement)
      .field("VexaAdBannerPlacement", &KestoAdsManager::VexaAdBannerPlacement)
      .field("_currentBannerNetwork", &KestoAdsManager::_currentBannerNetwork)
      .operation("ShowInterstitial", &KestoAdsManager::ShowInterstitial)
      .operation("showBanner", &KestoAdsManager::showBanner)
      .operation("hideBanner", &KestoAdsManager::hideBanner)
      .operation("destroyBanner", &KestoAdsManager::destroyBanner)
      .operation("ShouldProceedForAds", &KestoAdsManager::ShouldProceedForAds);
}

// Life cycle.

KestoAdsManager* KestoAdsManager::Instance() {
  if (_instance) return _instance.get();
  KestoAdsManager* found = findKeptInstance(_instance);
  if (found) found->_KestoLogs = true;
  return found;
}

void KestoAdsManager::awake() {
  recordInstance(_instance, *this);
  KestoAllPluginsDonotDestroy::KeepAcrossScenes(gameObject());
}

void KestoAdsManager::onEnable() {
  AdMediationServerController::onPopulateKestoAdsParmsCallback.subscribe(
      weak_from_this(), [this] { AdMediationServerController_onPopulateKestoAdsParmsCallback(); });
}

void KestoAdsManager::onDisable() {
  AdMediationServerController::onPopulateKestoAdsParmsCallback.unsubscribe(weak_from_this());
}

void KestoAdsManager::start() {
  _KestoLogs = true;
  AdMediationServerController::Instance().DownloadAdsData(*this, engine(), [this](const std::string& server) {
    // The analytics file travels while this one does, so that start-up waits for one time-out, not two.
    if (KestoAnalyticsManager* analytics = KestoAnalyticsManager::Instance())
      analytics->startDownloadEarly(engine(), server);
  });
}

void KestoAdsManager::onDestroy() {
  if (listeningToVexa_) VexaAds::SetListener(nullptr);
  if (houseLoadedListener_ == 0) return;
  if (auto* house = platform::CrossPromoInterstitial::Instance()) house->removeListener(houseLoadedListener_);
}

void KestoAdsManager::ReadJsonAdsDataFromFile() {
  ServerFileDownload::readShippedFile(
      engine(), typeName(), KestoConstants::FILE_PATH_ADSDATA,
      "ReadJsonAdsDataFromFile() Ads Json Data Not Found", platform::LogLevel::Info,
      [this](const std::string& text) {
        AdMediationServerController::Instance().populateKestoAdsParamsFromFile(text, *this);
      });
}

void KestoAdsManager::applyMediation(const MediationConfiguration& configuration) {
  _KestoLogs = configuration._KestoLogs;
  _AllEnabled = configuration._AllEnabled;
  if (configuration._TestMode) _TestMode = *configuration._TestMode;
  if (configuration._kestoAdNetworkIDS) _kestoAdNetworkIDS = configuration._kestoAdNetworkIDS;
  if (configuration._kestoAdType) _kestoAdType = configuration._kestoAdType;
}

void KestoAdsManager::AdMediationServerController_onPopulateKestoAdsParmsCallback() {
  IntializeAdnetworks();
}

// The gate and the waterfalls.

bool KestoAdsManager::ShouldProceedForAds() {
  if (_AllEnabled) return true;
  log("Ads are disabled From Server");
  return false;
}

void KestoAdsManager::ShowInterstitial(PlaceholderName placeholderName) {
  if (!ShouldProceedForAds()) return;
  if (const PlaceHolder* entry = findPlacement(Waterfall::kInterstitial, placeholderName))
    walk(Waterfall::kInterstitial, *entry);
}

void KestoAdsManager::ShowRewardedVideo(PlaceholderName placeholderName,
                                        OnRewardedComplete rewardedcallback) {
  if (!ShouldProceedForAds()) return;
  tmpOnRewardedComplete = std::move(rewardedcallback);
  const PlaceHolder* entry = findPlacement(Waterfall::kRewarded, placeholderName);
  if (entry && walk(Waterfall::kRewarded, *entry) == WalkEnd::Exhausted)
    KestoNativeAlert::showAlertBox(kRewardedNotAvailable);
}

const PlaceHolder* KestoAdsManager::findPlacement(const Waterfall& format,
                                                  PlaceholderName placeholderName) const {
  const std::string placement =
      std::string(format.caller) + "PlaceholderName " + KestoUtils::NameOf(placeholderName);
  if (_kestoAdType) {
    const auto& placements = format.rewarded ? _kestoAdType->_kestoRewardedMediation._placeHolder
                                             : _kestoAdType->_kestoInterstitialMediation._placeHolder;
    for (const PlaceHolder& entry : placements) {
      // An unknown key reads as NONE; such an entry never answers a request, not even one for NONE.
      if (entry._placeholderName == PlaceholderName::NONE || entry._placeholderName != placeholderName)
        continue;
      log(placement + " Found");
      return &entry;
    }
  }
  log(placement + kNotFound);
  return nullptr;
}

KestoAdsManager::WalkEnd KestoAdsManager::walk(const Waterfall& format, const PlaceHolder& entry) {
  for (AdNetworkName network : entry._adNetworkName) {
    const NetworkStep step = format.stepOf(network);
    const std::string networkText = std::string(format.caller) + "Adnetwork " + KestoUtils::NameOf(network);
    if (step.kind == Kind::Quiet) continue;
    if (step.kind == Kind::Unknown) {
      log(networkText + kNotFound);
      if (format.unknownEndsWalk) return WalkEnd::Stopped;
      continue;
    }
    log(networkText + " Found");
    if (!step.show || !(this->*step.show)()) continue;
    if (step.reload) startRoutine((this->*step.reload)(network));
    return WalkEnd::Shown;
  }
  return WalkEnd::Exhausted;
}

void KestoAdsManager::rewardEarned() {
  engine().audio().setPaused(false);
  if (!tmpOnRewardedComplete) return;
  // A copy: the callback may ask for the next video, which replaces the stored one.
  const OnRewardedComplete callback = tmpOnRewardedComplete;
  callback(KestoConstants::KEY_RewardedComplete, KestoConstants::KEY_RewardedTag);
}

// Network set-up.

void KestoAdsManager::IntializeAdnetworks() {
  if (!ShouldProceedForAds()) return;
  initializeAdmob();
  intializeVexaAds();
  intializeKestoVrossPromotion();
}

void KestoAdsManager::initializeAdmob() {
  if (!ShouldProceedForAds()) return;
  intializeAdmobAppID();
  intializeAdmobBanner();
  intializeAdmobInterstitial();
  RequestAdmobRewardedVideo();
}

std::optional<std::string> KestoAdsManager::admobId(IdField field, const char* testId) {
  if (!_kestoAdNetworkIDS || KestoAdNetworkIDS::isMissing((*_kestoAdNetworkIDS).*field)) return std::nullopt;
  std::optional<std::string>& id = (*_kestoAdNetworkIDS).*field;
  if (_TestMode) id = testId;
  return id;
}

std::optional<std::string> KestoAdsManager::vexaGameId() const {
  if (!_kestoAdNetworkIDS || KestoAdNetworkIDS::isMissing(_kestoAdNetworkIDS->_vexaAppID))
    return std::nullopt;
  return _kestoAdNetworkIDS->_vexaAppID;
}

const KestoBannerMediation& KestoAdsManager::bannerSettings() const {
  // A file without "AdType" leaves no record: read it as a disabled banner.
  static const KestoBannerMediation kNoBanner;
  return _kestoAdType ? _kestoAdType->_kestoBannerMediation : kNoBanner;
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
  _currentBannerNetwork = AdNetworkName::ADMOB;
}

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
  AM_Interstitial->OnAdLoaded = whileAlive<const std::string&>(
      [this](const std::string& info) { log("AM_Interstitial_OnAdLoaded " + info); });
  AM_Interstitial->OnAdFailedToLoad = whileAlive<const std::string&>(
      [this](const std::string& message) { log("AM_Interstitial_OnAdFailedToLoad " + message); });
  AM_Interstitial->LoadAd();
}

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
  VexaAds::SetListener(this);
  listeningToVexa_ = true;
  RequestVexaInterstitial();
  RequestVexaRewardedAds();
  intializeVexaBanner();
}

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

void KestoAdsManager::intializeKestoVrossPromotion() {
  if (!ShouldProceedForAds()) return;
  platform::CrossPromoInterstitial* house = platform::CrossPromoInterstitial::Instance();
  if (!house || houseLoadedListener_ != 0) return;
  // Its opening and closed events need no answer.
  houseLoadedListener_ = house->addOnLoaded(
      whileAlive<const std::string&>([this](const std::string& text) { log("_onAdLoaded: " + text); }));
}

// Shows.

bool KestoAdsManager::showAdmobInterstitial() {
  if (!ShouldProceedForAds()) return false;
  if (!admobId(&KestoAdNetworkIDS::_admobInterstitialID, kAdmobTestInterstitialID)) {
    log("AdmobInterstitial ID Empty");
    return false;
  }
  if (!AM_Interstitial || !AM_Interstitial->IsLoaded()) return false;
  AM_Interstitial->Show();
  return true;
}

bool KestoAdsManager::showAdmobRewardedAds() {
  if (!ShouldProceedForAds()) return false;
  if (!admobId(&KestoAdNetworkIDS::_admobRewardedID, kAdmobTestRewardedID)) {
    log("AdmobRewarded ID Empty");
    return false;
  }
  if (!AM_rewardedAd || !AM_rewardedAd->IsLoaded()) return false;
  logAnalyticsEvent("showAdmobRewardedAds");
  AM_rewardedAd->Show();
  return true;
}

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
  logAnalyticsEvent("ShowVexaRewardedAds");
  VexaAds::Show(VexaAdRewardPlacement);
  return true;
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

// Reloads after a show.

platform::Routine KestoAdsManager::RequestInterstitialCR(AdNetworkName network) {
  co_await platform::WaitRealSeconds(kReloadDelaySeconds);
  if (network == AdNetworkName::VEXA)
    VexaAds::Load(VexaAdVideoPlacement);
  else if (network == AdNetworkName::ADMOB)
    RequestAdmobInterstitial();
}

platform::Routine KestoAdsManager::RequestRewardedCR(AdNetworkName network) {
  co_await platform::WaitRealSeconds(kReloadDelaySeconds);
  if (network == AdNetworkName::VEXA)
    RequestVexaRewardedAds();
  else if (network == AdNetworkName::ADMOB)
    RequestAdmobRewardedVideo();
}

// Vexa Ads reports.

void KestoAdsManager::OnVexaAdsReady(const std::string& placement) {
  log("Vexa ads: OnVexaAdsReady " + placement);
}

void KestoAdsManager::OnVexaAdsDidError(const std::string& message) {
  logError("Vexa ads: OnVexaAdsDidError " + message);
}

void KestoAdsManager::OnVexaAdsDidStart(const std::string&) {}

void KestoAdsManager::OnVexaAdsDidFinish(const std::string& placement, platform::VexaShowResult result) {
  log("Vexa Ads: OnVexaAdsDidFinish() " + placement + std::string(platform::vexaShowResultName(result)));
  if (result != platform::VexaShowResult::Finished) return;
  if (placement == VexaAdRewardPlacement) {
    rewardEarned();
  } else {
    engine().audio().setPaused(false);
  }
}

// The banner.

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

// Helpers.

void KestoAdsManager::log(std::string_view message) const {
  KestoLogsManager::Info(typeName(), message);
}

void KestoAdsManager::logError(std::string_view message) const {
  KestoLogsManager::Error(typeName(), message);
}
