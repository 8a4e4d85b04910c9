#pragma once

#include <string>

#include "frontend/ScreenGame.h"
#include "gameplay/level/MyNPCWaveManager.h"
#include "gameplay/level/OnObjectives.h"
#include "gameplay/player/GameStat.h"

namespace testing_support {

/// A chapter scene loaded with no SDK, on a campaign profile at environment 0, level `level`.
class ChapterGame : public ScreenGame {
 public:
  explicit ChapterGame(int level = 0, int unlocked = 1) {
    GameStat::levelCompleteCounter = 0;
    GameStat::ownGun = 0;
    profile.store.SetString("InfiniteMode", "No");
    profile.store.SetInt("SelectedEnvironment", 0);
    profile.store.SetInt("0Level_Num", level);
    profile.store.SetInt("0Complete_Level", unlocked);
  }
  void load(const std::string& scene = "Chapter_1") {
    if (const std::string error = engine.loadSceneNow(scene); !error.empty()) throw std::runtime_error(error);
    engine.runFrame();
  }
  /// Loaded, past the objectives panel (accepted), the clock running.
  void play(const std::string& scene = "Chapter_1") {
    load(scene);
    runFor(0.6);
    engine.findFirst<OnObjectives>()->OkButtonWork();
    engine.runFrame();
  }
  GameStat& stat() { return *GameStat::instance(); }
  MyNPCWaveManager& waves() { return *MyNPCWaveManager::instance(); }
};

}  // namespace testing_support
