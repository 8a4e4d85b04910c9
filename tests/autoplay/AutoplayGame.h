/*
 * Builds a whole game on a temporary profile and puts the bot in charge of it. The constructor
 * does the set-up in a fixed order: open and install the store, reset shared configuration, set up
 * the engine with canned web answers, load scene 0, then create the bot. A test afterwards drives
 * `bot` and looks at `lines`, `engine` and `store`.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "autoplay/Autoplayer.h"
#include "content/GameSetup.h"
#include "platform/assets/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineSettings.h"
#include "platform/store/PreferenceStore.h"
#include "profile/GameConfiguration.h"
#include "support/FakeHttpClient.h"
#include "support/TempDir.h"

namespace testing_support {

/// The shipped game from launch on a new profile file, as the executable runs it, with the bot at the
/// controls; the lines it prints are kept.
class AutoplayGame {
 public:
  explicit AutoplayGame(std::uint32_t seed, autoplay::AutoplaySettings settings = {})
      : store(platform::PreferenceStore::open(profileFile())),
        engine(platform::EngineSettings{.seed = seed, .assets = platform::Assets(SQUADFIRE_ASSETS_DIR)}) {
    platform::PreferenceStore::install(&store);
    // Static values outlive a game, so what an earlier test in the same process left here would
    // carry over.
    GameConfiguration::totalGernade = 0;
    GameConfiguration::totalMedic = 0;
    GameConfiguration::isGrenadeMediBuy = false;
    content::setUpGame(engine);
    auto http = std::make_unique<FakeHttpClient>();
    http->answerOk("/AdsMediation/", engine.assets().readText("AdsData").value_or(""));
    http->answerOk("/KestoAnalytics/", engine.assets().readText("AnalyticsData").value_or(""));
    engine.setHttpClient(std::move(http));
    // This hook and the bot's line callback both hold `this`, so the object must stay where it was
    // built.
    engine.setCommitHook([this] { store.Save(); });
    engine.loadSceneNow(0);
    bot.emplace(engine, settings, [this](const std::string& line) { lines.push_back(line); });
  }
  std::filesystem::path profileFile() const { return dir.path() / "profile.db"; }

  // Order matters: the folder must exist before the store opens its file, and the bot is destroyed
  // before the engine it was given.
  TempDir dir;
  platform::PreferenceStore store;
  platform::Engine engine;
  std::optional<autoplay::Autoplayer> bot;
  std::vector<std::string> lines;
};

}  // namespace testing_support
