#pragma once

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
