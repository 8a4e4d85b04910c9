#pragma once

#include <stdexcept>
#include <string>

#include "frontend/ScreenGame.h"
#include "gameplay/level/LevelController.h"
#include "gameplay/player/GameController.h"
#include "gameplay/player/UIController.h"

namespace testing_support {

/// The template scene "GamePlay" loaded with no SDK, on a profile that selected template level `level`
/// (1-based) with `open` levels open.
class TemplateGame : public ScreenGame {
 public:
  explicit TemplateGame(int level = 1, int open = 1) {
    profile.store.SetInt("SelectedLevel", level);
    profile.store.SetInt("CompletedLevels", open);
    profile.store.SetInt("AutoFire", 0);
  }
  void load() {
    if (const std::string error = engine.loadSceneNow("GamePlay"); !error.empty())
      throw std::runtime_error(error);
    engine.runFrame();
  }
  /// Loaded, the objective accepted.
  void play() {
    load();
    hud().OnOkBtnCick();
    engine.runFrame();
  }
  GameController& game() { return *GameController::instance(); }
  LevelController& level() { return *LevelController::instance(); }
  UIController& hud() { return *UIController::instance(); }
  int cash() { return profile.store.GetInt("Cash"); }
};

}  // namespace testing_support
