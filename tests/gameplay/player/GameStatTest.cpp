/*
 * Plays levels to a win, a loss or an endless result and checks what is left in the profile store,
 * on the panels and in the next scene. Test data goes into the profile before load() or play(), so
 * the level starts from it; direct calls such as CompleteFun, FailFun and Next then drive the
 * outcome. Panels that open after a delay need game time, which runFor supplies. The step of the
 * win rotation is a static counter of GameStat, so tests that need a later step set it by hand.
 */
#include <gtest/gtest.h>

#include "gameplay/ChapterGame.h"
#include "gameplay/level/EnemyCounter.h"
#include "gameplay/player/CustomCharacterController.h"
#include "gameplay/player/GameStat.h"
#include "platform/core/GameObject.h"
#include "platform/scene/Scene.h"

namespace {

using testing_support::ChapterGame;

// The n in the table's comments is level + 1 and c is unlocked. For {0, 1} n = 1 = c, so the
// selection moves to level 1 and the count grows to 2; for {3, 2} n = 4 > 2 and both values stay.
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

// The win itself moves the stored level from 2 to 3, yet the pay must be entry 2, the level
// played. The second CompleteFun must add nothing, and starting from 100 shows that the reward is
// added to the wallet rather than replacing it.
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
    // The inner scope ends the first game before the second is built, so the two never exist side
    // by side.
    ChapterGame game;
    game.play();
    game.stat().CompleteFun();
    EXPECT_TRUE(game.stat().giftPanel->activeSelf());
    // Three seconds is longer than the 2.1 after which the other steps have shown the complete
    // panel, so a panel still closed here is held back and not merely late.
    game.runFor(3.0);
    EXPECT_FALSE(game.stat().CompletePanel->activeSelf()) << "the gift panel alone leads on";
    EXPECT_EQ(GameStat::levelCompleteCounter, 1);
  }
  ChapterGame later;
  later.play();
  // Step 3 is the last of the rotation: it offers the trial weapon, wraps the counter to 0 and
  // still lets the complete panel open by itself.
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
  // Step 2 selects the rate prompt. The panel must wait for an answer, and "Later" counts as one,
  // so the 2.1 seconds start to matter after the press and not at the win.
  GameStat::levelCompleteCounter = 2;
  game.stat().CompleteFun();
  ASSERT_TRUE(game.stat().RateUsPanel->activeSelf());
  game.runFor(3.0);
  EXPECT_FALSE(game.stat().CompletePanel->activeSelf());
  game.engine.findObject("LaterButton")->getComponent<platform::Button>()->press();
  game.runFor(2.1);
  EXPECT_TRUE(game.stat().CompletePanel->activeSelf());
}

// The loan overwrites Selected_Gun at once (3 becomes 7) and raises TryWeapon. The end of the next
// level, here a loss, puts 3 back and clears the flag, so the original choice has to survive the
// second load.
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

// With 8:40 on the clock the time is worth 8 × 60 + 40 = 520, and the two coins and the headshot
// bring the total to 670. The bonus uses whole hundreds, 520 / 100 = 5, so it adds 30 × 5 = 150
// and not 156. Doubling then pays the shown 820 on top of the 150 already in the wallet, which
// gives 970.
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

// Level 9 is the tenth and last, so the win leaves the stored level at 9 and Next has no later
// level to play. DummyVar must be 1 when the menu scene is reached.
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
  // The scene asked for by Next becomes active while frames run. The stat() read below is meant to
  // be the new scene's, showing level 4 as stored by the win on level 3.
  game.engine.runFrame();
  game.engine.runFrame();
  EXPECT_EQ(game.engine.activeScene().name(), "Chapter_1");
  EXPECT_EQ(game.stat().SelectedLevel, 4);
}

// FailFun must return without recording a reason, and the three seconds rule out a fail panel that
// would open with a delay.
TEST(GameStatRules, AWonLevelCannotBeLostAfterwards) {
  ChapterGame game;
  game.play();
  game.stat().CompleteFun();
  game.stat().FailFun("time");
  EXPECT_EQ(game.stat().FailDueTo, "");
  game.runFor(3.0);
  EXPECT_FALSE(game.stat().FailPanel->activeSelf());
}

// Labels exist for levels 1 to 4; 0 and 5 lie outside and give an empty string. Rapid fire drops
// the percent sign from level 3 on.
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

// No enemy is killed and the clock is at zero, so both sources of pay are zero and the wallet
// stays at 0. The time label has no zero padding: "0:0", not "00:00".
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

// Throws on a missing child, so a renamed row fails the test with its path instead of
// dereferencing null.
platform::GameObject& childOf(const platform::Ref<platform::GameObject>& parent, const char* path) {
  platform::GameObject* child = parent->findChild(path);
  if (!child) throw std::runtime_error(std::string("no child ") + path);
  return *child;
}

std::string labelOf(platform::GameObject& row) {
  return row.getComponentInChildren<platform::Text>(true)->text;
}

// Health 2, more coins 3 (unlocked), rapid reload 1; more bullets and rapid fire not bought.
TEST(GameStatRules, TheTalentsBarShowsEveryUnlockedTalentAtTheStartAndOnThePausePanel) {
  // Key number 0 is health, 1 more coins and 3 rapid reload. Their levels 2, 3 and 1 must show as
  // 30%, 45% and 10%; the rows without a stored level must stay hidden.
  ChapterGame game(1, 2);
  game.profile.store.SetInt("CombatValue", 40);
  game.profile.store.SetInt("ItemUnlocked_0_LvlNumber_", 2);
  game.profile.store.SetInt("ItemUnlocked_1", 1);
  game.profile.store.SetInt("ItemUnlocked_1_LvlNumber_", 3);
  game.profile.store.SetInt("ItemUnlocked_3_LvlNumber_", 1);
  game.play();
  for (const auto* bar : {&game.stat().talentsBar, &game.stat().talentsBarForPause}) {
    // The pause bar is checked after PauseFun, while the start bar is checked first on the running
    // level. The loop compares addresses to tell the two members apart.
    if (bar == &game.stat().talentsBarForPause) game.stat().PauseFun();
    ASSERT_TRUE((*bar)->activeSelf());
    EXPECT_TRUE(childOf(*bar, "HealthRow").activeSelf());
    EXPECT_EQ(labelOf(childOf(*bar, "HealthRow")), "30%");
    EXPECT_TRUE(childOf(*bar, "MoreCoinsRow").activeSelf());
    EXPECT_EQ(labelOf(childOf(*bar, "MoreCoinsRow")), "45%");
    EXPECT_TRUE(childOf(*bar, "RapidReloadRow").activeSelf());
    EXPECT_EQ(labelOf(childOf(*bar, "RapidReloadRow")), "10%");
    EXPECT_FALSE(childOf(*bar, "MoreBulletsRow").activeSelf());
    EXPECT_FALSE(childOf(*bar, "RapidFireRow").activeSelf());
  }
}

TEST(GameStatRules, RestartOnTheCompletePanelReplaysTheLevelJustWon) {
  ChapterGame game(2, 3);
  game.play();
  game.stat().CompleteFun();
  ASSERT_EQ(game.profile.store.GetInt("0Level_Num"), 3) << "the win stores the next level";
  // Opens the complete panel directly, so the press does not depend on which step of the rotation
  // the win landed on.
  game.stat().Complete1();
  ASSERT_TRUE(childOf(game.stat().CompletePanel, "RestartButton").getComponent<platform::Button>()->press());
  game.engine.runFrame();
  game.engine.runFrame();
  // Restart has to go by the level just played, 2, although the store already says 3. The unlock
  // count keeps the 4 it got from the win.
  EXPECT_EQ(game.stat().SelectedLevel, 2);
  EXPECT_EQ(game.waves().killTarget(), 5);
  EXPECT_EQ(game.profile.store.GetInt("0Complete_Level"), 4) << "the level opened stays open";
}

// A record is the larger of the stored value and this game's: 5 kills stored and 2 made keeps 5,
// while 1 flag stored and 4 captured keeps 4. One beaten record is enough to fill both kill
// labels; with none beaten they keep their authored text.
struct EndlessCase {
  int once, storedKills, storedFlags;  // the profile before the game
  int kills, flags;                    // this game
  int keptKills, keptFlags;            // stored after it
  const char* previousKills;           // the labels, "-" when left as authored
  const char* currentKills;
};

class EndlessResults : public ::testing::TestWithParam<EndlessCase> {};

TEST_P(EndlessResults, PreviousIsTheBestBeforeThisGameAndTheBestOnlyGrows) {
  const EndlessCase c = GetParam();
  ChapterGame game;
  game.profile.store.SetString("InfiniteMode", "Yes");
  game.profile.store.SetInt("Once", c.once);
  game.profile.store.SetInt("PreviousEnemyKills", c.storedKills);
  game.profile.store.SetInt("PreviousFlagCaptured", c.storedFlags);
  game.load();
  // In the endless mode this field carries the kills made so far, despite its name.
  EnemyCounter::instance()->RemainingEnemies = c.kills;
  CustomCharacterController::instance()->flagCapturedNumbers = c.flags;
  auto text = [&game](const char* name) { return game.object(name).getComponent<platform::Text>()->text; };
  // Read before the panel opens, since opening it may overwrite the label that the "-" row
  // compares with.
  const std::string authored = text("PreviousKills");
  // Activating the panel and running a frame is the whole trigger: the results are worked out by
  // the panel's own components, with no call to FailFun.
  game.stat().FailPanelInifiniteMode->setActive(true);
  game.engine.runFrame();
  EXPECT_EQ(game.profile.store.GetInt("PreviousEnemyKills"), c.keptKills);
  EXPECT_EQ(game.profile.store.GetInt("PreviousFlagCaptured"), c.keptFlags);
  EXPECT_EQ(text("PreviousKills"), std::string(c.previousKills) == "-" ? authored : c.previousKills);
  EXPECT_EQ(text("CurrentKills"), std::string(c.currentKills) == "-" ? authored : c.currentKills);
}

INSTANTIATE_TEST_SUITE_P(
    Games, EndlessResults,
    ::testing::Values(EndlessCase{0, 0, 0, 12, 3, 12, 3, "0", "12"},  // the first endless game
                      EndlessCase{1, 5, 1, 8, 2, 8, 2, "5", "8"},     // both records beaten
                      EndlessCase{1, 5, 3, 7, 1, 7, 3, "5", "7"},     // the kills only
                      EndlessCase{1, 5, 1, 2, 4, 5, 4, "5", "2"},     // the flags only
                      EndlessCase{1, 12, 3, 5, 0, 12, 3, "-", "-"}),  // a lower score keeps the best
    [](const auto& param) { return "Case" + std::to_string(param.index); });

}  // namespace
