#include <benchmark/benchmark.h>

#include <string>

#include "support/SilentServer.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "sdk/ads/AdMediationServerController.h"
#include "sdk/ads/KestoAdsManager.h"
#include "sdk/ads/KestoAllPluginsDonotDestroy.h"
#include "sdk/ads/KestoUtils.h"
#include "sdk/services/KestoAnalyticsManager.h"
#include "sdk/services/KestoLogsManager.h"

namespace {

// Shaped like a production file: every id, the banner, and a two- or three-network waterfall for each
// of the twenty placements under both formats.
std::string typicalMediationFile() {
  std::string placements;
  for (const auto& [name, member] : platform::EnumNames<PlaceholderName>::kMembers) {
    if (member == PlaceholderName::NONE) continue;
    if (!placements.empty()) placements += ',';
    placements += "\"" + std::string(name) + R"(": {"Network": ["Admob", "Vexa", "KestoAds"]})";
  }
  return R"({"KestoLogs": true, "AllEnabled": true, "TestMode": false,
    "AdIDs": {"AdmobAppID": "ca-app-pub-5550001234567890~1000000001", "AdmobBannerID": "ca-app-pub-5550001234567890/2",
              "AdmobInterstitialID": "ca-app-pub-5550001234567890/3", "AdmobRewardedID": "ca-app-pub-5550001234567890/4",
              "VexaAppID": "4412301", "FBBannerID": "fb-1", "FBInterID": "fb-2", "FBRewardedID": "fb-3",
              "ISAPPID": "is-1", "AppLovinSDKKey": "al-1", "MopubBannerID": "mp-1", "MopubInterstitialID": "mp-2",
              "MopubRewardedID": "mp-3"},
    "AdType": {"BanerAd": {"Enabled": true, "Position": "BottomCentre", "Size": "Banner", "Network": ["Admob"]},
               "Interstitial": {"placeholder": {)" +
         placements + R"(}}, "Rewarded": {"placeholder": {)" + placements + "}}}}";
}

// Parse and apply: the manager is inactive, so the ready event starts no network, and without a logs
// manager the messages cost a lookup only.
void BM_ApplyTypicalMediationFile(benchmark::State& state) {
  platform::Engine engine;
  platform::GameObject& object = engine.activeScene().createObject("Ads");
  object.setActive(false);
  KestoAdsManager& ads = *object.addComponent<KestoAdsManager>();
  const std::string file = typicalMediationFile();
  AdMediationServerController& controller = AdMediationServerController::Instance();
  for (auto _ : state) {
    controller.populateKestoAdsParamsFromFile(file, ads);
    benchmark::DoNotOptimize(ads._kestoAdType);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_ApplyTypicalMediationFile)->Unit(benchmark::kMicrosecond);

// The start-up block when the configuration server accepts connections and never answers: both
// downloads with the engine's own web client and time-outs.
void BM_StartUpAgainstASilentServer(benchmark::State& state) {
  testing_support::SilentServer silent;
  for (auto _ : state) {
    state.PauseTiming();
    platform::Engine engine;
    engine.application().setIdentity("com.kesto.squadfire", "1.0.0");
    auto& holder = *engine.activeScene().createObject("KestoSdk").addComponent<KestoAllPluginsDonotDestroy>();
    holder._domianNameURL = DomainName::BRELLWICK_DOT_COM;
    holder.configServerURL = silent.baseUrl();
    engine.activeScene().createObject("Logs").addComponent<KestoLogsManager>();
    engine.activeScene().createObject("Ads").addComponent<KestoAdsManager>();
    engine.activeScene().createObject("Analytics").addComponent<KestoAnalyticsManager>();
    state.ResumeTiming();
    engine.runFrame();  // both managers start here
  }
}
BENCHMARK(BM_StartUpAgainstASilentServer)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
