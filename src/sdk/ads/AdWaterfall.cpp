// The ads manager's two waterfalls and the one table of network drivers they walk.
#include <string>
#include <string_view>
#include <utility>

#include "platform/time/Routine.h"
#include "sdk/ads/KestoAdsManager.h"
#include "sdk/ads/KestoUtils.h"
#include "sdk/services/KestoNativeAlert.h"

using platform::VexaAds;

namespace {

const char* const kNotFound = " Not Found Write in Json Server File or in Code";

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
    if (step.kind == Kind::Quiet) continue;
    const std::string networkText = std::string(format.caller) + "Adnetwork " + KestoUtils::NameOf(network);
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
