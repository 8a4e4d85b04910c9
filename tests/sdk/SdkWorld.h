#pragma once

#include <memory>
#include <string>

#include "platform/EngineTypes.h"
#include "platform/StandInTypes.h"
#include "platform/assets/Assets.h"
#include "platform/backend/CurlHttpClient.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineSettings.h"
#include "platform/core/GameObject.h"
#include "platform/device/Application.h"
#include "platform/log/DebugLog.h"
#include "platform/scene/Scene.h"
#include "platform/store/PreferenceStore.h"
#include "platform/time/Time.h"
#include "sdk/SdkTypes.h"
#include "sdk/ads/KestoAdsManager.h"
#include "sdk/ads/KestoAllPluginsDonotDestroy.h"
#include "sdk/services/KestoAnalyticsManager.h"
#include "sdk/services/KestoLogsManager.h"
#include "support/FakeHttpClient.h"
#include "support/TempDir.h"

namespace testing_support {

/// The package identifier the SDK's tests run as.
inline constexpr const char* kPackage = "com.kesto.squadfire";
inline constexpr const char* kAdsPath = "/AdsMediation/com.kesto.squadfire.json";
inline constexpr const char* kAnalyticsPath = "/KestoAnalytics/com.kesto.squadfire.json";

/// An engine for SDK tests: its own shipped-files folder, a memory-only profile, every log line
/// captured, and the SDK's objects added on demand as root objects of the active scene.
class SdkWorld {
 public:
  /// With an empty `assetsRoot`, shipped files come from a fresh temporary folder (see ship()).
  explicit SdkWorld(const std::filesystem::path& assetsRoot = {})
      : engine_(platform::EngineSettings{
            .assets = platform::Assets(assetsRoot.empty() ? files_.path() : assetsRoot),
            .http = std::make_unique<platform::CurlHttpClient>()}) {
    platform::registerEngineTypes();
    platform::registerStandInTypes();
    registerSdkTypes();
    platform::PreferenceStore::install(&store_);
    engine_.application().setIdentity(kPackage, "1.0.0");
  }

  platform::Engine& engine() { return engine_; }
  platform::CapturingLogSink& logs() { return logs_; }
  const platform::CapturingLogSink& logs() const { return logs_; }
  platform::PreferenceStore& store() { return store_; }

  /// Replaces the web client by a fake that answers from a table.
  FakeHttpClient& fakeHttp() {
    auto client = std::make_unique<FakeHttpClient>();
    FakeHttpClient& fake = *client;
    engine_.setHttpClient(std::move(client));
    return fake;
  }
  /// A shipped text file (text/NAME.json).
  void ship(const std::string& name, const std::string& text) {
    files_.write("text/" + name + ".json", text);
  }

  template <class T>
  T& add(const std::string& name) {
    return *engine_.activeScene().createObject(name).addComponent<T>();
  }
  KestoAllPluginsDonotDestroy& addHolder(DomainName domain, std::string configServerURL = "") {
    auto& holder = add<KestoAllPluginsDonotDestroy>("KestoSdk");
    holder._domianNameURL = domain;
    holder.configServerURL = std::move(configServerURL);
    return holder;
  }
  /// The logs manager and the ads manager; their start (and the download) runs in the next frame.
  KestoAdsManager& addAds() {
    add<KestoLogsManager>("KestoLogsManager");
    return add<KestoAdsManager>("KestoAdsManager");
  }
  KestoAnalyticsManager& addAnalytics() { return add<KestoAnalyticsManager>("KestoAnalyticsManager"); }

  void frames(int count) {
    for (int i = 0; i < count; ++i) engine_.runFrame();
  }
  /// Runs frames until `seconds` of real time have passed.
  void runRealSeconds(double seconds) {
    const double until = engine_.time().unscaledTime() + seconds;
    while (engine_.time().unscaledTime() < until - 1e-9) engine_.runFrame();
  }

  bool logged(std::string_view fragment) const { return logs_.contains(fragment); }
  int count(std::string_view fragment) const { return logs_.count(fragment); }

 private:
  TempDir files_;
  platform::PreferenceStore store_;
  platform::Engine engine_;
  platform::CapturingLogSink logs_;
};

}  // namespace testing_support
