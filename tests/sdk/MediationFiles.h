#pragma once

#include <string>

#include "platform/ads/AdSimulation.h"
#include "sdk/SdkWorld.h"

namespace testing_support {

inline constexpr const char* kAllIds = R"({"AdmobAppID": "app-7", "AdmobBannerID": "banner-7",
  "AdmobInterstitialID": "inter-7", "AdmobRewardedID": "rewarded-7", "VexaAppID": "vexa-7"})";

/// The parts of a mediation file (ads on) a test varies; texts are JSON.
struct MediationSpec {
  std::string interstitials = "";  ///< members of "Interstitial"/"placeholder"
  std::string rewarded = "";       ///< members of "Rewarded"/"placeholder"
  std::string banner = R"({"Enabled": false})";
  std::string ids = kAllIds;
  bool testMode = false;
};

inline std::string mediationFile(const MediationSpec& spec) {
  return std::string(R"({"KestoLogs": true, "AllEnabled": true, "TestMode": )") +
         (spec.testMode ? "true" : "false") + R"(, "AdIDs": )" + spec.ids + R"(, "AdType": {"BanerAd": )" +
         spec.banner + R"(, "Interstitial": {"placeholder": {)" + spec.interstitials +
         R"(}}, "Rewarded": {"placeholder": {)" + spec.rewarded + "}}}}";
}

/// An analytics file that sends every event to the analytics agent.
inline constexpr const char* kAnalyticsOn =
    R"({"AnalyticsEnabled": true, "AnalyticsIDs": {"FlurryID": "key-7"}})";

/// Starts the SDK (holder, logs, ads and analytics managers) with `spec` served, then runs the frame
/// in which the networks' first loads complete. `beforeLoads` may change what the networks fill.
inline KestoAdsManager& startAds(SdkWorld& world, const MediationSpec& spec,
                                 const std::function<void(platform::AdSimulation&)>& beforeLoads = {}) {
  FakeHttpClient& http = world.fakeHttp();
  http.answerOk("AdsMediation/", mediationFile(spec));
  http.answerOk("KestoAnalytics/", kAnalyticsOn);
  world.addHolder(DomainName::BRELLWICK_DOT_COM);
  KestoAdsManager& ads = world.addAds();
  world.addAnalytics();
  if (beforeLoads) beforeLoads(world.engine().service<platform::AdSimulation>());
  world.frames(2);
  return ads;
}

}  // namespace testing_support
