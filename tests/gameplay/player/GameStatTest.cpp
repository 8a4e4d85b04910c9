#include <gtest/gtest.h>

#include "gameplay/ChapterGame.h"
#include "gameplay/level/EnemyCounter.h"
#include "gameplay/player/GameStat.h"
#include "platform/core/GameObject.h"
#include "platform/scene/Scene.h"

namespace {

using testing_support::ChapterGame;

struct UnlockCase {
  int level;     // stored 0-based level that was played
  int unlocked;  // the environment's unlock count before the win
  int levelAfter;
  int unlockedAfter;
};

class UnlockTable : public ::testing::TestWithParam<UnlockCase> {};

TEST_P(UnlockTable, AWinOpensAndSelectsWithinTheEnvironment) {
  const UnlockCase c = GetParam();
  ChapterGame game(c.level, c.unlocked);
  game.load();
  game.stat().CompleteFun();
  EXPECT_EQ(game.profile.store.GetInt("0Level_Num"), c.levelAfter);
  EXPECT_EQ(game.profile.store.GetInt("0Complete_Level"), c.unlockedAfter);
}

INSTANTIATE_TEST_SUITE_P(Wins, UnlockTable,
                         ::testing::Values(UnlockCase{0, 1, 1, 2},     // n = c: the next level opens
                                           UnlockCase{0, 4, 1, 4},     // n < c: replayed, only selected
                                           UnlockCase{3, 2, 3, 2},     // n > c: nothing changes
                                           UnlockCase{9, 10, 9, 10}),  // the last level: nothing past it
                         [](const auto& param) { return "Case" + std::to_string(param.index); });

TEST(GameStatRules, TheLevelRewardIsPaidOnceForOneWin) {
  ChapterGame game(2, 3);
  game.profile.store.SetInt("Cash", 100);
  game.load();
  game.stat().CompleteFun();
  game.stat().CompleteFun();
  EXPECT_EQ(game.profile.store.GetInt("Cash"), 100 + game.stat().RewardOfLevels[2]);
}

TEST(GameStatRules, TheRotationGoesGiftThenPanelThenPromptThenTrialWeapon) {
  {
    ChapterGame game;
    game.play();
    game.stat().CompleteFun();
    EXPECT_TRUE(game.stat().giftPanel->activeSelf());
    game.runFor(3.0);
    EXPECT_FALSE(game.stat().CompletePanel->activeSelf()) << "the gift panel alone leads on";
    EXPECT_EQ(GameStat::levelCompleteCounter, 1);
  }
  ChapterGame later;
  later.play();
  GameStat::levelCompleteCounter = 3;
  later.stat().CompleteFun();
  EXPECT_EQ(GameStat::levelCompleteCounter, 0);
  EXPECT_TRUE(later.stat().tryWeaponBtn->gameObject().activeSelf());
  later.runFor(2.1);
  EXPECT_TRUE(later.stat().CompletePanel->activeSelf());
}

TEST(GameStatRules, TheRatePromptLeadsToTheCompletePanelOnceEvenWithoutAStar) {
  ChapterGame game;
  game.play();
  GameStat::levelCompleteCounter = 2;
  game.stat().CompleteFun();
  ASSERT_TRUE(game.stat().RateUsPanel->activeSelf());
  game.runFor(3.0);
  EXPECT_FALSE(game.stat().CompletePanel->activeSelf());
  game.engine.findObject("LaterButton")->getComponent<platform::Button>()->press();
  game.runFor(2.1);
  EXPECT_TRUE(game.stat().CompletePanel->activeSelf());
}

TEST(GameStatRules, ATrialWeaponIsLentForExactlyOneLevel) {
  ChapterGame game;
  game.profile.store.SetInt("Selected_Gun", 3);
  game.load();
  game.stat().GaveTryWeapon(7);
  EXPECT_EQ(game.profile.store.GetInt("Selected_Gun"), 7);
  EXPECT_EQ(game.profile.store.GetInt("TryWeapon"), 1);
  game.load();
  game.stat().FailFun("health");
  EXPECT_EQ(game.profile.store.GetInt("Selected_Gun"), 3);
  EXPECT_EQ(game.profile.store.GetInt("TryWeapon"), 0);
}

TEST(GameStatRules, DoublingAfterTheMoreCoinsBonusDoublesTheTotalWithTheBonus) {
  ChapterGame game;
  game.profile.store.SetInt("Cash", 0);
  game.load();
  MyNPCWaveManager& waves = game.waves();
  waves.CoinsCollected = 2;
  EnemyCounter::instance()->HeadSHotCOunter = 1;
  EXPECT_EQ(waves.SetGameCompleteTexts(), 520);  // no kill, 8:40 left
  EXPECT_EQ(waves.TotalCash->text, "670");
  waves.AddMoreCoins(30);  // 30 × (520 / 100)
  EXPECT_EQ(game.profile.store.GetInt("Cash"), 150);
  EXPECT_EQ(waves.TotalCash->text, "820");
  waves.DoubleCash();
  EXPECT_EQ(game.profile.store.GetInt("Cash"), 150 + 820);
  EXPECT_EQ(waves.fullTotalCash, 970);
}

TEST(GameStatRules, NextAfterTheEnvironmentsLastLevelOpensTheLevelList) {
  ChapterGame game(9, 10);
  game.play();
  game.stat().CompleteFun();
  game.stat().Next();
  game.engine.runFrame();
  EXPECT_EQ(game.engine.activeScene().name(), "MainMenu");
  EXPECT_EQ(GameStat::DummyVar, 1);
}

TEST(GameStatRules, NextAfterAnEarlierLevelPlaysTheStoredNextLevel) {
  ChapterGame game(3, 4);
  game.play();
  game.stat().CompleteFun();
  game.stat().Next();
  game.engine.runFrame();
  game.engine.runFrame();
  EXPECT_EQ(game.engine.activeScene().name(), "Chapter_1");
  EXPECT_EQ(game.stat().SelectedLevel, 4);
}

TEST(GameStatRules, AWonLevelCannotBeLostAfterwards) {
  ChapterGame game;
  game.play();
  game.stat().CompleteFun();
  game.stat().FailFun("time");
  EXPECT_EQ(game.stat().FailDueTo, "");
  game.runFor(3.0);
  EXPECT_FALSE(game.stat().FailPanel->activeSelf());
}

TEST(GameStatRules, TalentLabelsFollowTheTable) {
  using Row = GameStat::TalentRow;
  EXPECT_EQ(GameStat::talentLabel(Row::Health, 1), "15%");
  EXPECT_EQ(GameStat::talentLabel(Row::RapidFire, 2), "35%");
  EXPECT_EQ(GameStat::talentLabel(Row::RapidFire, 3), "50");
  EXPECT_EQ(GameStat::talentLabel(Row::RapidFire, 4), "60");
  EXPECT_EQ(GameStat::talentLabel(Row::RapidReload, 4), "40%");
  EXPECT_EQ(GameStat::talentLabel(Row::MoreCoins, 5), "");
  EXPECT_EQ(GameStat::talentLabel(Row::MoreBullets, 0), "");
}

TEST(GameStatRules, AFailCreditsKillsButNoSecondsWhenTheClockRanOut) {
  ChapterGame game;
  game.profile.store.SetInt("Cash", 0);
  game.load();
  game.waves().min = 0.0f;
  game.waves().sec = 0.0f;
  game.stat().FailFun("time");
  EXPECT_EQ(game.stat().FailDueTo, "time");
  EXPECT_EQ(game.profile.store.GetInt("Cash"), 0);
  EXPECT_EQ(game.waves().Timeremain->text, "0:0");
}

}  // namespace
