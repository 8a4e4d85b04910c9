#include <gtest/gtest.h>

#include <functional>
#include <glm/geometric.hpp>
#include <tuple>
#include <vector>

#include "gameplay/ChapterGame.h"
#include "gameplay/level/EnemyCounter.h"
#include "platform/core/GameObject.h"
#include "platform/kit/KitNpc.h"
#include "platform/kit/KitNpcDamage.h"
#include "platform/kit/ShooterKit.h"
#include "platform/kit/WeaponFire.h"
#include "platform/kit/WeaponTable.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Widgets.h"
#include "support/Probe.h"

namespace {

using platform::kit::KitNpc;
using platform::kit::ShooterKit;
using testing_support::ChapterGame;

ShooterKit& kitOf(ChapterGame& game) {
  return game.engine.service<ShooterKit>();
}

// The player's killing hit on the first living enemy, then a frame for the registry and the counter.
void killOne(ChapterGame& game, bool headshot = false) {
  ShooterKit& kit = kitOf(game);
  ASSERT_FALSE(kit.enemies().empty());
  KitNpc& enemy = *kit.enemies().front();
  kit.damage(enemy.agentId(), 1.0e6f, kit.player()->agentId(), headshot);
  game.runFor(0.05);
}

// Kills as they come until the registry empties for good (replacements arrive one at a time).
void clearLevel(ChapterGame& game) {
  for (int guard = 0; guard < 100 && game.waves().totalEnemies_To_Be_Killed > 0; ++guard) {
    if (kitOf(game).enemies().empty())
      game.runFor(0.5);
    else
      killOne(game);
  }
  game.runFor(0.05);
}

// A coin pack laid at the player's feet, picked up as the player walks into it.
void pickUpCoinPack(ChapterGame& game) {
  platform::GameObject* pack = game.engine.instantiate("Chapter/CoinPack");
  ASSERT_NE(pack, nullptr);
  pack->setActive(false);
  pack->transform().setPosition(kitOf(game).player()->transform().position());
  pack->setActive(true);
  game.runFor(0.2);
}

using Heard = std::tuple<bool, std::string, int, int, int>;  // won, reason, kills, headshots, packs

struct NoticeCase {
  const char* name;
  std::function<void(ChapterGame&)> end;  // after one headshot kill and one coin pack
  Heard heard;
};

class OutcomeNotice : public ::testing::TestWithParam<NoticeCase> {};

// Level 1 of Chapter_1 (4 to kill, no intro), entered by the objectives' OK button. Whatever follows
// the end (the completion delay, the clock, the player's death), the level tells its outcome once.
TEST_P(OutcomeNotice, ALevelTellsHowItEndedOnceWithItsTally) {
  const NoticeCase c = GetParam();
  ChapterGame game(1, 2);
  kitOf(game).setAiEnabled(false);
  game.load();
  game.runFor(0.6);
  ASSERT_TRUE(game.object("OkButton").getComponent<platform::Button>()->press());
  game.runFor(0.1);
  std::vector<Heard> heard;
  auto& listener = *game.engine.activeScene().createObject("Listener").addComponent<testing_support::Probe>();
  MyNPCWaveManager::outcomeDecided.connect(listener, [&heard](const LevelOutcome& o) {
    heard.emplace_back(o.won, o.reason, o.kills, o.headshots, o.coinPacks);
  });
  killOne(game, true);
  pickUpCoinPack(game);
  c.end(game);
  game.waves().min = 0.0f;
  game.waves().sec = 0.5f;
  kitOf(game).damage(kitOf(game).player()->agentId(), 1.0e6f, {});
  game.runFor(9.0);
  EXPECT_EQ(heard, std::vector<Heard>{c.heard});
  EXPECT_TRUE(game.stat().isGameEnd);
  EXPECT_EQ(game.stat().FailDueTo, std::get<1>(c.heard));
}

INSTANTIATE_TEST_SUITE_P(
    Ends, OutcomeNotice,
    ::testing::Values(NoticeCase{"Won", [](ChapterGame& game) { clearLevel(game); }, {true, "", 4, 1, 1}},
                      NoticeCase{"LostOnHealth",
                                 [](ChapterGame& game) {
                                   kitOf(game).damage(kitOf(game).player()->agentId(), 1.0e6f, {});
                                   game.runFor(0.1);
                                 },
                                 {false, "health", 1, 1, 1}},
                      NoticeCase{"LostOnTime",
                                 [](ChapterGame& game) {
                                   game.waves().min = 0.0f;
                                   game.waves().sec = 0.5f;
                                   game.runFor(1.0);
                                 },
                                 {false, "time", 1, 1, 1}}),
    [](const auto& param) { return std::string(param.param.name); });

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
                         ::testing::Values(SpawnCase{1, 2}, SpawnCase{1, 4}, SpawnCase{5, 3},
                                           SpawnCase{9, 1}),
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
  const auto shot =
      platform::kit::fireWeapon(kit.world(), *kit.weapons().find(4),
                                {eye, target.chest() - eye, kit.player()->agentId()}, kit.random());
  game.runFor(0.05);
  EXPECT_EQ(mate.damage()->hitPoints, mateBefore);
  EXPECT_LT(enemy.damage()->hitPoints, enemyBefore);
  EXPECT_GT(shot.damageDealt, 0.0f);
  const float playerBefore = kit.player()->hitPoints;
  platform::kit::fireWeapon(kit.world(), *kit.weapons().find(17),
                            {eye, target.chest() - eye, kit.player()->agentId()}, kit.random());
  game.runFor(1.0);
  EXPECT_EQ(mate.damage()->hitPoints, mateBefore);
  EXPECT_EQ(kit.player()->hitPoints, playerBefore)
      << "the rocket flew past the team-mate, not up in the player's face";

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
  for (KitNpc* enemy : kit.enemies())
    enemy->placeAt(kit.player()->transform().position() + glm::vec3(0, 0, 4));
  game.runFor(5.0);
  EXPECT_FALSE(game.waves().useTime);
  EXPECT_EQ(game.waves().min, 8.0f);
  EXPECT_EQ(kit.player()->hitPoints, before) << "no enemy fired during the intro";
  game.runFor(3.0);
  EXPECT_TRUE(game.waves().useTime);
  EXPECT_FALSE(kit.npcsHoldFire());
}

}  // namespace
