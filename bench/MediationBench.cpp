#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/backend/CurlHttpClient.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/device/Application.h"
#include "platform/json/JsonReader.h"
#include "platform/scene/Scene.h"
#include "sdk/ads/AdMediationServerController.h"
#include "sdk/ads/KestoAdsManager.h"
#include "sdk/ads/KestoAllPluginsDonotDestroy.h"
#include "sdk/ads/KestoUtils.h"
#include "sdk/services/KestoAnalyticsManager.h"
#include "sdk/services/KestoLogsManager.h"
#include "support/SilentServer.h"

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

// A server may send a large file of placement names the game does not know: `count` of them, eleven
// bytes each, so 95,000 make a mebibyte.
std::string mediationFileOfManyNames(int count) {
  std::string placements;
  placements.reserve(static_cast<std::size_t>(count) * 12);
  for (int i = 0; i < count; ++i) {
    std::string name(5, 'a');
    for (int rest = i, letter = 4; rest > 0; rest /= 26, --letter)
      name[letter] = static_cast<char>('a' + rest % 26);
    placements += (i > 0 ? ",\"" : "\"") + name + "\":{}";
  }
  return R"({"KestoLogs": true, "AllEnabled": true, "AdType": {"Interstitial": {"placeholder": {)" +
         placements + "}}}}";
}

// Applying an already parsed file of many names, validation included: what the SDK itself spends,
// without the reader's parse.
void BM_ApplyParsedFileOfManyNames(benchmark::State& state) {
  platform::Engine engine;
  platform::GameObject& object = engine.activeScene().createObject("Ads");
  object.setActive(false);
  KestoAdsManager& ads = *object.addComponent<KestoAdsManager>();
  const platform::JsonParseResult parsed =
      platform::parseJson(mediationFileOfManyNames(static_cast<int>(state.range(0))));
  if (!parsed.document) {
    state.SkipWithError("the file does not parse");
    return;
  }
  const platform::JsonNode root = parsed.document->root();
  AdMediationServerController& controller = AdMediationServerController::Instance();
  for (auto _ : state) {
    benchmark::DoNotOptimize(AdMediationServerController::validMediationFile(root));
    controller.populateKestoAdsParamsFromResponse(root, ads);
    benchmark::DoNotOptimize(ads._kestoAdType);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ApplyParsedFileOfManyNames)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(30000)
    ->Arg(95000)
    ->Unit(benchmark::kMillisecond);

// The start-up block when the configuration server accepts connections and never answers: both
// downloads with the engine's own web client and time-outs.
void BM_StartUpAgainstASilentServer(benchmark::State& state) {
  testing_support::SilentServer silent;
  for (auto _ : state) {
    state.PauseTiming();
    platform::Engine engine;
    engine.setHttpClient(std::make_unique<platform::CurlHttpClient>());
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
