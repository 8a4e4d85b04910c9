#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "gameplay/ChapterGame.h"
#include "gameplay/level/EnemyCounter.h"
#include "platform/core/GameObject.h"
#include "platform/kit/KitNpc.h"
#include "platform/kit/KitNpcDamage.h"
#include "platform/kit/ShooterKit.h"
#include "platform/kit/WeaponFire.h"
#include "platform/kit/WeaponTable.h"

namespace {

using platform::kit::KitNpc;
using platform::kit::ShooterKit;
using testing_support::ChapterGame;

ShooterKit& kitOf(ChapterGame& game) {
  return game.engine.service<ShooterKit>();
}

// The player's killing hit on the first living enemy, then a frame for the registry and the counter.
void killOne(ChapterGame& game) {
  ShooterKit& kit = kitOf(game);
  ASSERT_FALSE(kit.enemies().empty());
  KitNpc& enemy = *kit.enemies().front();
  kit.damage(enemy.agentId(), 1.0e6f, kit.player()->agentId());
  game.runFor(0.05);
}

// Kills as they come until the registry empties for good (replacements arrive one at a time).
void clearLevel(ChapterGame& game) {
  for (int guard = 0; guard < 100 && game.waves().totalEnemies_To_Be_Killed > 0; ++guard) {
    if (kitOf(game).enemies().empty()) game.runFor(0.5);
    else killOne(game);
  }
  game.runFor(0.05);
}

struct KillsCase {
  const char* mode;
  int remaining;  // the enemy counter's number when the level ends
  const char* killsShown;
  int earnedForKills;
};

class KillsPaid : public ::testing::TestWithParam<KillsCase> {};

// The campaign counter counts down from the kill target (3 in Chapter_1 level 0), the endless one up.
TEST_P(KillsPaid, TheResultsPayForTheKillsMade) {
  const KillsCase c = GetParam();
  ChapterGame game;
  game.profile.store.SetString("InfiniteMode", c.mode);
  game.load();
  EnemyCounter::instance()->RemainingEnemies = c.remaining;
  game.waves().min = 0.0f;
  game.waves().sec = 0.0f;
  const int earned = game.waves().SetGameCompleteTexts();
  EXPECT_EQ(game.waves().totalEnemykilled->text, c.killsShown);
  EXPECT_EQ(earned, c.earnedForKills);
}

INSTANTIATE_TEST_SUITE_P(Modes, KillsPaid,
                         ::testing::Values(KillsCase{"No", 1, "2", 400},   // 3 to kill, 1 left
                                           KillsCase{"No", 3, "0", 0},     // none killed
                                           KillsCase{"Yes", 3, "3", 600},  // 3 kills, then death
                                           KillsCase{"Yes", 0, "0", 0}),   // died at once
                         [](const auto& param) { return "Case" + std::to_string(param.index); });

TEST(LevelOutcome, ALevelClearedWithSecondsLeftIsWonAndPaidOnce) {
  ChapterGame game(1, 2);  // no intro before level 1
  game.profile.store.SetInt("Cash", 0);
  kitOf(game).setAiEnabled(false);
  game.play();
  game.waves().min = 0.0f;
  game.waves().sec = 4.0f;
  clearLevel(game);
  ASSERT_TRUE(kitOf(game).enemies().empty());
  EXPECT_FALSE(game.waves().useTime) << "the clock stops with the last enemy";
  const int afterClear = game.profile.store.GetInt("Cash");
  EXPECT_GT(afterClear, 0);
  kitOf(game).damage(kitOf(game).player()->agentId(), 1.0e6f, {});  // dying in the delay changes nothing
  game.runFor(8.0);
  EXPECT_TRUE(game.stat().isGameEnd);
  EXPECT_EQ(game.stat().FailDueTo, "");
  EXPECT_EQ(game.profile.store.GetInt("Cash"), afterClear + game.stat().RewardOfLevels[1]);
  EXPECT_EQ(game.profile.store.GetInt("0Complete_Level"), 3);
}

struct SpawnCase {
  int level;  // Chapter_1: kill target level + 3, start group 2 to 7
  int killsDuringStartGroup;
};

class SpawnCap : public ::testing::TestWithParam<SpawnCase> {};

// Killing the start group while it still arrives must not bring more enemies than the kill target.
TEST_P(SpawnCap, NoMoreEnemiesThanTheKillTarget) {
  const SpawnCase c = GetParam();
  ChapterGame game(c.level, c.level + 1);
  kitOf(game).setAiEnabled(false);
  game.play();
  const int target = game.waves().killTarget();
  for (int i = 0; i < c.killsDuringStartGroup; ++i) {
    for (int wait = 0; wait < 20 && kitOf(game).enemies().empty(); ++wait) game.runFor(0.2);
    killOne(game);
  }
  clearLevel(game);
  game.runFor(3.0);
  EXPECT_EQ(game.waves().totalEnemies_Spawned, target);
  EXPECT_TRUE(kitOf(game).enemies().empty());
  EXPECT_EQ(game.waves().totalEnemies_To_Be_Killed, 0);
  EXPECT_EQ(EnemyCounter::instance()->RemainingText->text, "0 / " + std::to_string(target));
}

INSTANTIATE_TEST_SUITE_P(Levels, SpawnCap,
                         ::testing::Values(SpawnCase{1, 2}, SpawnCase{1, 4}, SpawnCase{5, 3}, SpawnCase{9, 1}),
                         [](const auto& param) { return "Case" + std::to_string(param.index); });

class StartPlaces : public ::testing::TestWithParam<std::uint32_t> {};

// Over many starts: no enemy of the start group on the player's point, the companion beside it.
TEST_P(StartPlaces, EnemiesStartClearOfThePlayerAndTheCompanionBesideIt) {
  ChapterGame game(9, 10);  // the largest start group of Chapter_1: 7 enemies
  game.engine.random().setSeed(GetParam());
  kitOf(game).setAiEnabled(false);
  game.play();
  game.runFor(7.5);
  const glm::vec3 point = game.waves().t->transform().position();
  for (const KitNpc* enemy : kitOf(game).enemies())
    EXPECT_GE(glm::distance(enemy->transform().position(), point), MyNPCWaveManager::kSafeSpawnDistance);
  ASSERT_EQ(kitOf(game).companions().size(), 1u);
  const float mate = glm::distance(kitOf(game).companions()[0]->transform().position(), point);
  EXPECT_NEAR(mate, MyNPCWaveManager::kCompanionSpacing, 0.15f);
}

INSTANTIATE_TEST_SUITE_P(Seeds, StartPlaces, ::testing::Range(1u, 11u));

TEST(FriendlyFire, ThePlayersShotsPassThroughTheCompanionAndOnlyEnemyDeathsAreKills) {
  ChapterGame game(1, 2);
  ShooterKit& kit = kitOf(game);
  kit.setAiEnabled(false);
  game.play();
  KitNpc& mate = *kit.companions().front();
  KitNpc& enemy = *kit.enemies().front();
  kit.player()->placeAt({0.0f, 0.0f, -12.0f});
  mate.placeAt({0.0f, 0.0f, -8.0f});
  enemy.placeAt({0.0f, 0.0f, -2.0f});
  game.runFor(0.05);
  const float mateBefore = mate.damage()->hitPoints;
  const float enemyBefore = enemy.damage()->hitPoints;
  const platform::kit::Agent& target = *kit.world().findAgent(enemy.agentId());
  const glm::vec3 eye = kit.player()->eye();
  const auto shot = platform::kit::fireWeapon(kit.world(), *kit.weapons().find(4),
                                              {eye, target.chest() - eye, kit.player()->agentId()}, kit.random());
  game.runFor(0.05);
  EXPECT_EQ(mate.damage()->hitPoints, mateBefore);
  EXPECT_LT(enemy.damage()->hitPoints, enemyBefore);
  EXPECT_GT(shot.damageDealt, 0.0f);
  const float playerBefore = kit.player()->hitPoints;
  platform::kit::fireWeapon(kit.world(), *kit.weapons().find(17), {eye, target.chest() - eye, kit.player()->agentId()},
                            kit.random());
  game.runFor(1.0);
  EXPECT_EQ(mate.damage()->hitPoints, mateBefore);
  EXPECT_EQ(kit.player()->hitPoints, playerBefore) << "the rocket flew past the team-mate, not up in the player's face";

  game.profile.store.SetInt("Kills", 0);
  kit.damage(mate.agentId(), 1.0e6f, {});
  game.runFor(0.1);
  EXPECT_EQ(game.profile.store.GetInt("Kills"), 0) << "a fallen team-mate is no kill";
  killOne(game);
  game.runFor(0.1);
  EXPECT_EQ(game.profile.store.GetInt("Kills"), 1);
}

// Level 0 of Chapter_6 opens with an 8 s intro: the objectives are accepted while it plays.
TEST(Intro, TheClockWaitsAndEnemiesHoldFireUntilThePlayerHasControl) {
  ChapterGame game;
  game.profile.store.SetInt("SelectedEnvironment", 5);
  game.profile.store.SetInt("5Level_Num", 0);
  game.play("Chapter_6");
  ShooterKit& kit = kitOf(game);
  EXPECT_TRUE(kit.npcsHoldFire());
  const float before = kit.player()->hitPoints;
  for (KitNpc* enemy : kit.enemies()) enemy->placeAt(kit.player()->transform().position() + glm::vec3(0, 0, 4));
  game.runFor(5.0);
  EXPECT_FALSE(game.waves().useTime);
  EXPECT_EQ(game.waves().min, 8.0f);
  EXPECT_EQ(kit.player()->hitPoints, before) << "no enemy fired during the intro";
  game.runFor(3.0);
  EXPECT_TRUE(game.waves().useTime);
  EXPECT_FALSE(kit.npcsHoldFire());
}

}  // namespace
