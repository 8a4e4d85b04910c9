#pragma once

#include <functional>
#include <optional>
#include <string>

#include "autoplay/AutoplaySettings.h"
#include "autoplay/FightPilot.h"
#include "autoplay/LevelPilot.h"
#include "autoplay/LevelRecord.h"
#include "autoplay/MenuPilot.h"
#include "autoplay/RunSummary.h"
#include "autoplay/Screen.h"
#include "autoplay/ScreenView.h"

namespace platform {
class Engine;
}

namespace autoplay {

/// A bot that plays the game from launch the way a player does: it waits out the splash, goes the menu
/// road, plays the level and leaves its results, again and again, through the widgets and touch
/// controls only. Each level ends in one printed line; the run in a summary.
///
/// It reacts a few times a second (a player's pace), and every frame while it fights. It gives up when
/// nothing has moved on for `stuckSeconds` of simulated time: no new screen, no change of what can be
/// pressed, no shot landed or taken.
class Autoplayer {
 public:
  using Printer = std::function<void(const std::string& line)>;

  Autoplayer(platform::Engine& engine, AutoplaySettings settings, Printer print);
  ~Autoplayer();
  Autoplayer(const Autoplayer&) = delete;
  Autoplayer& operator=(const Autoplayer&) = delete;

  /// Plays until every level asked for is played (0) or the bot is stuck (1, after printing where).
  int run();
  /// Acts before one frame; false once the run is over.
  bool step();
  const RunSummary& summary() const { return summary_; }
  /// Set when the run gave up: the scene and screen it was stuck on.
  const std::optional<std::string>& stuck() const { return stuck_; }

 private:
  void react();
  void readCoins();
  void onScreen(Screen screen);
  void startLevel();
  void finishLevel(bool viaNext);
  void noteResult(Screen screen);
  bool nextGameIsEndless() const;
  void progress() { lastProgress_ = now(); }
  double now() const;
  void traceAct(const std::string& what) const;
  std::string whereStuck() const;

  platform::Engine& engine_;
  AutoplaySettings settings_;
  Printer print_;
  ScreenView view_;
  MenuPilot menu_;
  LevelPilot level_;
  FightPilot fight_;
  RunSummary summary_;
  std::optional<std::string> stuck_;

  int frame_ = 0;
  int reactionFrames_ = 12;
  Screen screen_ = Screen::Starting;
  std::string scene_;
  std::uint64_t buttonsSignature_ = 0;
  double lastProgress_ = 0.0;
  int games_ = 0;         ///< levels begun
  std::string coinText_;  ///< the coin label at the previous look
  bool coinsSettled_ = false;
  int coins_ = 0;  ///< the last settled coin count
  std::optional<LevelRecord> current_;
  std::optional<LevelRecord> finished_;  ///< left, waiting for the coins to show
  std::string nextCaption_;              ///< the level a Next press leads to
  bool resultNoted_ = false;
  double levelStart_ = 0.0;
  int hitSubscription_ = 0;
  int deathSubscription_ = 0;
};

}  // namespace autoplay
