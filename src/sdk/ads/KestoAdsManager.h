#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ads/AdmobSdk.h"
#include "platform/ads/VexaAdsSdk.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/crosspromo/CrossPromoInterstitial.h"
#include "sdk/ads/AdNetworkName.h"
#include "sdk/ads/KestoAdNetworkIDS.h"
#include "sdk/ads/KestoAdType.h"
#include "sdk/ads/MediationReceiver.h"
#include "sdk/ads/PlaceholderName.h"

/// A rewarded-video callback. Screens grant the reward only when `adState` is "incentivized_result_complete";
/// `adTag` is always "Kesto_rewardedReceiveReward". It may be called after its screen has gone, so it
/// must hold what it refers to weakly.
using OnRewardedComplete = std::function<void(const std::string& adState, const std::string& adTag)>;

/// The one entry point through which screens ask for ads. A placement's waterfall (from the mediation
/// file) is walked until a network shows an ad; while the configuration says ads are off, every request
/// is refused. Drives AdMob, Vexa Ads and the house interstitial, and the single banner.
///
/// Its parts live in files of their own: the waterfalls and the table of network drivers they walk
/// (AdWaterfall.cpp), AdMob (AdmobDriver.cpp), Vexa Ads (VexaAdsDriver.cpp), the house interstitial
/// (HouseInterstitialDriver.cpp) and the banner (AdBanner.cpp).
class KestoAdsManager : public platform::Component,
                        public platform::VexaAdsListener,
                        public MediationReceiver {
  SF_COMPONENT(KestoAdsManager)

 public:
  // AdMob's public sample ids, used instead of configured ids in test mode.
  static constexpr const char* kAdmobTestAppID = "ca-app-pub-3940256099942544~3347511713";
  static constexpr const char* kAdmobTestBannerID = "ca-app-pub-3940256099942544/6300978111";
  static constexpr const char* kAdmobTestInterstitialID = "ca-app-pub-3940256099942544/1033173712";
  static constexpr const char* kAdmobTestRewardedID = "ca-app-pub-3940256099942544/5224354917";
  /// What the player sees when no network of a rewarded placement could show a video.
  static constexpr const char* kRewardedNotAvailable = "Rewarded video not available, Try again later.";
  /// Reloads wait this long after a show, on real time so that they also run out during a pause.
  static constexpr double kReloadDelaySeconds = 1.0;
  /// How often a waiting Vexa banner checks whether it is ready, on game time.
  static constexpr double kBannerPollSeconds = 0.5;

  // Configuration (what the mediation file said; see applyMediation).
  bool _KestoLogs = true;
  bool _AllEnabled = false;
  bool _TestMode = false;
  std::optional<KestoAdType> _kestoAdType;
  std::optional<KestoAdNetworkIDS> _kestoAdNetworkIDS;
  OnRewardedComplete tmpOnRewardedComplete;

  // Networks.
  std::string VexaAdRewardPlacement = "rewardedVideo";
  std::string VexaAdVideoPlacement = "video";
  std::string VexaAdBannerPlacement = "Banner";
  std::shared_ptr<platform::AdmobBannerView> bannerView;
  std::shared_ptr<platform::AdmobInterstitialAd> AM_Interstitial;
  std::shared_ptr<platform::AdmobRewardedAd> AM_rewardedAd;
  AdNetworkName _currentBannerNetwork = AdNetworkName::NONE;

  static void reflect(platform::TypeBuilder<KestoAdsManager>& type);

  /// The current manager; otherwise the first one in the loaded scenes, which is then recorded, kept
  /// across scene loads and has its logs switched on. Null when there is none.
  static KestoAdsManager* Instance();

  // What screens call.
  void ShowInterstitial(PlaceholderName placeholderName);
  /// The callback is stored (replacing the previous one) once the request passes the gate.
  void ShowRewardedVideo(PlaceholderName placeholderName, OnRewardedComplete rewardedcallback);
  void showBanner();
  void hideBanner();
  void destroyBanner();

  /// True while ads are on; otherwise logs "Ads are disabled From Server".
  bool ShouldProceedForAds();
  /// The shipped "AdsData" file, when the server cannot serve the configuration.
  void ReadJsonAdsDataFromFile() override;
  void applyMediation(const MediationConfiguration& configuration) override;
  /// The ready handler: initialises the networks.
  void AdMediationServerController_onPopulateKestoAdsParmsCallback();

  // Network set-up, requests and shows.
  void IntializeAdnetworks();
  void initializeAdmob();
  void intializeAdmobAppID();
  void intializeAdmobBanner();
  void RequestAdmobBanner();
  void intializeAdmobInterstitial();
  void RequestAdmobInterstitial();
  void RequestAdmobRewardedVideo();
  bool showAdmobInterstitial();
  bool showAdmobRewardedAds();
  void intializeVexaAds();
  void intializeVexaBanner();
  void RequestVexaInterstitial();
  void RequestVexaRewardedAds();
  bool ShowVexaInterstitial();
  bool ShowVexaRewardedAds();
  void intializeKestoVrossPromotion();
  bool ShowKestoAdsInterstitial();

  platform::Routine RequestInterstitialCR(AdNetworkName network);
  platform::Routine RequestRewardedCR(AdNetworkName network);
  platform::Routine ShowBannerWhenReady();

  // Vexa Ads reports.
  void OnVexaAdsReady(const std::string& placement) override;
  void OnVexaAdsDidError(const std::string& message) override;
  void OnVexaAdsDidStart(const std::string& placement) override;
  void OnVexaAdsDidFinish(const std::string& placement, platform::VexaShowResult result) override;

  void awake() override;
  void onEnable() override;
  void start() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  using IdField = std::optional<std::string> KestoAdNetworkIDS::*;
  /// One format's waterfall (AdWaterfall.cpp).
  struct Waterfall;
  enum class WalkEnd { Shown, Stopped, Exhausted };

  /// A usable AdMob id (the sample id in test mode, written back into the record); none when missing.
  std::optional<std::string> admobId(IdField field, const char* testId);
  std::optional<std::string> vexaGameId() const;
  const KestoBannerMediation& bannerSettings() const;
  /// The first entry of the placement in the format's list, logged as found or not found.
  const PlaceHolder* findPlacement(const Waterfall& format, PlaceholderName placeholderName) const;
  /// Tries the entry's networks in order until one shows an ad or the format stops the walk.
  WalkEnd walk(const Waterfall& format, const PlaceHolder& entry);
  /// The AdMob banner, unless there is none or it was destroyed.
  platform::AdmobBannerView* liveBannerView() const;
  /// Pays the stored callback for a reward a network reported.
  void rewardEarned();
  void logAnalyticsEvent(const std::string& event) const;
  /// Wraps a network report so that it does nothing once this manager is gone: an ad on screen may
  /// report after the manager was destroyed.
  template <class... Args, class F>
  std::function<void(Args...)> whileAlive(F body);
  void log(std::string_view message) const;
  void logError(std::string_view message) const;

  static platform::Ref<KestoAdsManager> _instance;

  bool listeningToVexa_ = false;
  platform::CrossPromoInterstitial::ListenerId houseLoadedListener_ = 0;
};

template <class... Args, class F>
std::function<void(Args...)> KestoAdsManager::whileAlive(F body) {
  return [self = weak_from_this(), body](Args... args) {
    if (!self.expired()) body(args...);
  };
}
