#pragma once

#include "content/GameSetup.h"
#include "platform/assets/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineSettings.h"
#include "platform/device/DeviceInfo.h"
#include "platform/time/SimulatedFrameClock.h"
#include "platform/time/Time.h"
#include "profile/FreshProfile.h"
#include "support/FakeHttpClient.h"

namespace testing_support {

/// The game as it ships: an engine set up by the game on the shipped files, over a new profile.
class ShippedGame {
 public:
  explicit ShippedGame(platform::DeviceInfo device = {}, std::uint32_t seed = 1, double framesPerSecond = 60)
      : engine(platform::EngineSettings{
            .clock = std::make_unique<platform::SimulatedFrameClock>(framesPerSecond),
            .seed = seed,
            .assets = platform::Assets(SQUADFIRE_ASSETS_DIR),
            .device = std::move(device)}) {
    content::setUpGame(engine);
    serveShippedConfiguration();
  }

  /// Runs frames up to and including the first one at or after `seconds` of game time.
  void runUntil(double seconds) {
    while (engine.time().frameCount() == 0 || engine.time().time() < seconds - 1e-9) engine.runFrame();
  }

  /// The configuration server answers with the files the game ships, so no test reaches the network.
  void serveShippedConfiguration() {
    auto http = std::make_unique<FakeHttpClient>();
    http->answerOk("/AdsMediation/", engine.assets().readText("AdsData").value_or(""));
    http->answerOk("/KestoAnalytics/", engine.assets().readText("AnalyticsData").value_or(""));
    engine.setHttpClient(std::move(http));
  }

  FreshProfile profile;
  platform::Engine engine;
};

}  // namespace testing_support
