#pragma once

#include <memory>

#include "FrameTiming.h"
#include "gameplay/level/OnObjectives.h"
#include "profile/ShippedGame.h"

/// Brings the game to the heaviest chapter fight the frame benchmarks time: Chapter_6 at its last
/// level, past the objectives, with the fight kept on.
inline void startLastChapterFight(testing_support::ShippedGame& game) {
  game.profile.store.SetString("InfiniteMode", "No");
  game.profile.store.SetInt("SelectedEnvironment", 5);
  game.profile.store.SetInt("5Level_Num", 9);
  game.engine.loadSceneNow("Chapter_6");
  for (int i = 0; i < 40; ++i) game.engine.runFrame();  // past the objectives' freeze
  game.engine.findFirst<OnObjectives>()->OkButtonWork();
  frame_timing::keepTheFightOn(game.engine, 400);
}

/// The one game kept alive between benchmarks, a chapter's or the template level's: two at once would
/// share the game's singletons (a scene's copy of one destroys itself while another lives, and the
/// other's fight quietly stops counting). Empty it before building another.
inline std::shared_ptr<void>& keptGame() {
  static std::shared_ptr<void> kept;
  return kept;
}

/// A `Fight` (any type built from nothing that holds a game) kept over a benchmark's repetitions;
/// asking for another type drops the one kept before.
template <class Fight>
Fight& keptFight() {
  static std::weak_ptr<Fight> mine;
  if (auto fight = mine.lock()) return *fight;
  keptGame().reset();
  auto fight = std::make_shared<Fight>();
  keptGame() = fight;
  mine = fight;
  return *fight;
}
