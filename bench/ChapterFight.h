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

/// The one chapter game kept alive between benchmarks: two at once would share the game's singletons
/// (a scene's copy of one destroys itself while another lives). Empty it before building another.
inline std::shared_ptr<void>& keptChapterGame() {
  static std::shared_ptr<void> kept;
  return kept;
}

/// A `Chapter` (any type built from nothing that holds a chapter game) kept over a benchmark's
/// repetitions; asking for another type drops the one kept before.
template <class Chapter>
Chapter& keptChapter() {
  static std::weak_ptr<Chapter> mine;
  if (auto chapter = mine.lock()) return *chapter;
  keptChapterGame().reset();
  auto chapter = std::make_shared<Chapter>();
  keptChapterGame() = chapter;
  mine = chapter;
  return *chapter;
}
