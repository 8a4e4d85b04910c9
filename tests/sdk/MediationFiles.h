#pragma once

#include <string>

#include "platform/ads/AdSimulation.h"
#include "sdk/SdkWorld.h"

namespace testing_support {

inline constexpr const char* kAllIds = R"({"AdmobAppID": "app-7", "AdmobBannerID": "banner-7",
  "AdmobInterstitialID": "inter-7", "AdmobRewardedID": "rewarded-7", "VexaAppID": "vexa-7"})";

/// The parts of a mediation file (ads on) a test varies; texts are JSON.
struct MediationParts {
  std::string interstitials = "";  ///< members of "Interstitial"/"placeholder"
  std::string rewarded = "";       ///< members of "Rewarded"/"placeholder"
  std::string banner = R"({"Enabled": false})";
  std::string ids = kAllIds;
  bool testMode = false;
};

inline std::string mediationFile(const MediationParts& parts) {
  return std::string(R"({"KestoLogs": true, "AllEnabled": true, "TestMode": )") +
         (parts.testMode ? "true" : "false") + R"(, "AdIDs": )" + parts.ids + R"(, "AdType": {"BanerAd": )" +
         parts.banner + R"(, "Interstitial": {"placeholder": {)" + parts.interstitials +
         R"(}}, "Rewarded": {"placeholder": {)" + parts.rewarded + "}}}}";
}

/// An analytics file that sends every event to the analytics agent.
inline constexpr const char* kAnalyticsOn =
    R"({"AnalyticsEnabled": true, "AnalyticsIDs": {"FlurryID": "key-7"}})";

/// Starts the SDK (holder, logs, ads and analytics managers) with `parts` served, then runs the frame
/// in which the networks' first loads complete. `beforeLoads` may change what the networks fill.
inline KestoAdsManager& startAds(SdkWorld& world, const MediationParts& parts,
                                 const std::function<void(platform::AdSimulation&)>& beforeLoads = {}) {
  FakeHttpClient& http = world.fakeHttp();
  http.answerOk("AdsMediation/", mediationFile(parts));
  http.answerOk("KestoAnalytics/", kAnalyticsOn);
  world.addHolder(DomainName::BRELLWICK_DOT_COM);
  KestoAdsManager& ads = world.addAds();
  world.addAnalytics();
  if (beforeLoads) beforeLoads(world.engine().service<platform::AdSimulation>());
  world.frames(2);
  return ads;
}

}  // namespace testing_support
