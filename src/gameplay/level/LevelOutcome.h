#pragma once

#include <string>

/// How a chapter level ended, told once per level by the wave manager to what shows, pays and stores
/// it.
struct LevelOutcome {
  bool won = false;
  std::string reason;  ///< what lost it, as FailFun is given it ("time", "health"); empty when won
  int kills = 0;
  int headshots = 0;
  int coinPacks = 0;  ///< coin packs picked up
};
