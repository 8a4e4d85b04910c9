#include <gtest/gtest.h>

#include <limits>

#include "gameplay/ChapterGame.h"
#include "gameplay/level/MyNPCWaveManager.h"
#include "gameplay/player/GameStat.h"

namespace {

using testing_support::ChapterGame;

constexpr int kFull = std::numeric_limits<int>::max();

// Every way a level pays stops at a full wallet; a wrap would leave the player in debt.
TEST(FullWallet, EveryCreditOfALevelKeepsItFull) {
  ChapterGame game;
  game.profile.store.SetInt("Cash", kFull);
  game.load();
  MyNPCWaveManager& waves = game.waves();
  waves.CoinsCollected = 2;
  waves.GameFailrComplete();
  waves.AddMoreCoins(30);
  waves.DoubleCash();
  game.stat().CompleteFun();
  EXPECT_EQ(game.profile.store.GetInt("Cash"), kFull);
}

}  // namespace
