/*
 * Plays the template levels through the game, level and UI controllers and checks how a level is
 * won, lost, timed and paid for. TemplateGame writes the selected level and the number of open
 * levels to the profile first; load() then stops behind the objective, and play() also accepts it.
 * The tests call the controllers directly instead of fighting enemies, and read the results from
 * the profile store, the controllers and the panels. A level ends only once, so cases that need
 * another ending build a new game.
 */
#include <gtest/gtest.h>

#include "gameplay/template/TemplateGame.h"
#include "platform/core/GameObject.h"
#include "platform/kit/KitWeaponInventory.h"
#include "platform/ui/Widgets.h"

namespace {

using testing_support::TemplateGame;

// A win counts when the selected level is not below the open count, and the new count is then the
// selected level plus one: 1 with 1 open gives 2, and 3 with 2 open gives 4. Level 1 with 3 open
// is a replay and leaves 3.
struct ProgressCase {
  int selected;  // "SelectedLevel" when the level is won
  int open;      // "CompletedLevels" before the win
  int openAfter;
  int firstTimeFlag;  // "isPlayedFirstTimeKey" after
};

class ProgressTable : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(ProgressTable, AWinOpensTheNextLevelOnlyFromTheHighestOpenOne) {
  const ProgressCase c = GetParam();
  TemplateGame t(1, c.open);
  t.play();
  // The scene is loaded as level 1 in each case and the number changed only now, because the win
  // goes by the number stored at that moment. That allows values such as 0 without loading a level
  // for them.
  t.profile.store.SetInt("SelectedLevel", c.selected);
  t.game().SetLevelComplete();
  EXPECT_EQ(t.profile.store.GetInt("CompletedLevels"), c.openAfter);
  EXPECT_EQ(t.profile.store.GetInt("isPlayedFirstTimeKey"), c.firstTimeFlag);
}

INSTANTIATE_TEST_SUITE_P(Wins, ProgressTable,
                         ::testing::Values(ProgressCase{1, 1, 2, 0},   // the highest open level
                                           ProgressCase{1, 3, 3, 0},   // a replay opens nothing
                                           ProgressCase{3, 2, 4, 0},   // past the open ones (Next)
                                           ProgressCase{0, 0, 1, 1}),  // no level stored: first time
                         [](const auto& param) { return "Case" + std::to_string(param.index); });

TEST(TemplateRules, AHeadshotIsOneCoinAndAKillTenOnTopOfTheLevelsReward) {
  TemplateGame t(1, 1);
  t.play();
  // A starting balance other than zero shows that the earnings are added to the cash and do not
  // replace it.
  t.profile.store.SetInt("Cash", 7);
  t.hud().ShowHeadshotTxt();
  t.hud().ShowHeadshotTxt();
  t.level().UpdateEnemyCount();
  EXPECT_EQ(t.game().headshotCount, 2);
  EXPECT_EQ(t.game().enemyKilled, 1);
  t.game().SetLevelComplete();
  // The sum is the 7 coins held before, the level's own reward, two headshots at 1, one kill at
  // 10, and a further 50.
  EXPECT_EQ(t.cash(), 7 + t.level().levelCompletionReward + 2 + 10 + 50);
}

TEST(TemplateRules, ALevelEndsOnceWhateverComesFirst) {
  TemplateGame won(1, 1);
  won.play();
  won.game().SetLevelComplete();
  // The balance is taken after the first win; neither a second win nor a late failure may change
  // it.
  const int paid = won.cash();
  won.game().SetLevelComplete();
  won.game().ShowLevelFailedPanel();
  EXPECT_EQ(won.cash(), paid);
  EXPECT_FALSE(won.hud().LevelFailedPanel->activeSelf());

  // The reverse order: once the level has failed, a win pays nothing, opens nothing and does not
  // mark the level completed.
  TemplateGame lost(1, 1);
  lost.play();
  lost.game().ShowLevelFailedPanel();
  lost.game().SetLevelComplete();
  EXPECT_EQ(lost.cash(), 0);
  EXPECT_EQ(lost.profile.store.GetInt("CompletedLevels"), 1);
  EXPECT_FALSE(lost.level().isLevelCompleted);
}

TEST(TemplateRules, TheCountWinsASimpleLevelButNeverAWaveLevel) {
  for (const int selected : {1, 2}) {
    TemplateGame t(selected, 2);
    t.play();
    // The total is read once, so the number of reported kills stays fixed even if a report changes
    // the field.
    const int enemies = t.level().totalNumOfEnemies;
    for (int i = 0; i < enemies; ++i) t.level().UpdateEnemyCount();
    EXPECT_EQ(t.level().isLevelCompleted, t.level().levelType == LevelType::SimpleMode)
        << "level " << selected;
  }
}

// A scene unload deactivates the living enemies, and they leave the registry then too.
TEST(TemplateRules, AnEnemyThatLeavesAliveIsNotAKill) {
  TemplateGame t(1, 1);
  t.play();
  t.runFor(0.1);
  // The enemy goes without a kill being reported, so the total has to stay at 3 and the kill count
  // at 0.
  t.level().enemies[0]->setActive(false);
  t.runFor(0.1);
  EXPECT_EQ(t.level().totalNumOfEnemies, 3);
  EXPECT_EQ(t.game().enemyKilled, 0);
}

TEST(TemplateRules, TheClockCountsOnlyWhileThePlayerHasTheControls) {
  TemplateGame t(1, 1);
  // load() is used here instead of play() to keep the objective open, which must hold the clock at
  // its full 120 s.
  t.load();
  t.runFor(1.0);
  EXPECT_FLOAT_EQ(t.level().timeForTHisLevel, 120.0f) << "behind the objective";
  t.hud().OnOkBtnCick();
  t.runFor(1.0);
  // The tolerance of 0.05 s allows for a few frames; the clock text is the rounded 119 s, which is
  // 1 minute and 59 seconds.
  EXPECT_NEAR(t.level().timeForTHisLevel, 119.0f, 0.05f);
  EXPECT_EQ(t.hud().timeTxt->text, "01:59");
  t.game().SetLevelComplete();
  const float atWin = t.level().timeForTHisLevel;
  t.runFor(1.0);
  EXPECT_FLOAT_EQ(t.level().timeForTHisLevel, atWin) << "a won level's clock stops";
}

TEST(TemplateRules, ALevelWithoutTimeHasNoClockAndNeverFails) {
  TemplateGame t(2, 2);
  t.play();
  EXPECT_FALSE(t.hud().TimePanel->activeSelf());
  // Frames have to run here, since a level without time could otherwise be taken for one whose
  // time has run out.
  t.runFor(2.0);
  EXPECT_FALSE(t.hud().LevelFailedPanel->activeSelf());
}

TEST(TemplateRules, WithoutALevelControllerOkOnlyResumesAndClosesTheObjective) {
  TemplateGame t(1, 1);
  t.load();
  // Destroying the controller must also clear its instance(). From here on t.level() may not be
  // called, because it dereferences that pointer.
  t.engine.destroy(t.level());
  ASSERT_EQ(LevelController::instance(), nullptr);
  t.hud().OnOkBtnCick();
  EXPECT_EQ(t.engine.time().timeScale(), 1.0f);
  EXPECT_FALSE(t.hud().ObjectivePanel->activeSelf());
  EXPECT_FALSE(t.hud().playerControlsObj->activeSelf());
}

struct ClockCase {
  float seconds;
  const char* shown;
};

TEST(TemplateRules, TheClockShowsRoundedMinutesAndSecondsOfTwoDigits) {
  // 61.6 rounds to 62 s and shows 01:02, while 59.4 rounds down to 00:59. In 605 s, 10 minutes and
  // 5 seconds, the seconds are padded with a zero.
  for (const ClockCase c : {ClockCase{120.0f, "02:00"}, ClockCase{59.4f, "00:59"}, ClockCase{61.6f, "01:02"},
                            ClockCase{0.4f, "00:00"}, ClockCase{605.0f, "10:05"}})
    EXPECT_EQ(LevelController::clockText(c.seconds), c.shown) << c.seconds;
}

TEST(TemplateRules, EveryLevelHasItsDataAndTheThreeTypesAreThere) {
  // The array is indexed by the numeric value of LevelType, so the three types must have the
  // values 0 to 2; a new type needs a larger array.
  int types[3] = {0, 0, 0};
  bool cutScene = false;
  for (int selected = 1; selected <= 6; ++selected) {
    TemplateGame t(selected, 6);
    t.load();
    LevelController& level = t.level();
    EXPECT_FALSE(level.LevelObjectiveString.empty()) << selected;
    EXPECT_GT(level.levelCompletionReward, 0) << selected;
    EXPECT_TRUE(level.InitialPlayerPos) << selected;
    const bool wave = level.levelType == LevelType::WaveMode;
    // A wave level needs a wave manager and the other types a list of enemies. The destination
    // point on the next line must be set for destination levels and empty for the rest.
    EXPECT_TRUE(wave ? static_cast<bool>(level.WaveManagerObj) : !level.enemies.empty()) << selected;
    EXPECT_EQ(level.levelType == LevelType::DestinationMode, static_cast<bool>(level.DestinationPoint));
    ++types[static_cast<int>(level.levelType)];
    cutScene = cutScene || (level.hasCutScene && level.cutSceneObj);
  }
  EXPECT_TRUE(types[0] > 0 && types[1] > 0 && types[2] > 0);
  EXPECT_TRUE(cutScene);
}

struct WeaponCase {
  int selectedItem;
  int inHand;
};

class WeaponTable : public ::testing::TestWithParam<WeaponCase> {};

// The weapon shop's item is the one weapon carried; no item chosen yet (or none of 1 to 17) is weapon 1.
TEST_P(WeaponTable, TheChosenItemIsTheOnlyWeaponCarried) {
  const WeaponCase c = GetParam();
  TemplateGame t(1, 1);
  // The item has to be stored before play(), as the weapon in hand is checked right after the
  // scene has loaded.
  t.profile.store.SetInt("SelectedItem", c.selectedItem);
  t.play();
  platform::kit::KitWeaponInventory& inventory = *t.game().playerWeaponComponent;
  EXPECT_EQ(inventory.currentWeapon, c.inHand);
  // Each weapon is checked both ways: the one in hand must be owned, and all others must not be.
  for (const auto& weapon : t.game().weaponsUsedinGame)
    EXPECT_EQ(weapon->haveWeapon, weapon->weaponNumber == c.inHand) << "weapon " << weapon->weaponNumber;
}

// 0 and 18 lie just outside the range of 1 to 17 and fall back to weapon 1; 17 is the last number
// inside it.
INSTANTIATE_TEST_SUITE_P(Items, WeaponTable,
                         ::testing::Values(WeaponCase{0, 1}, WeaponCase{3, 3}, WeaponCase{17, 17},
                                           WeaponCase{18, 1}),
                         [](const auto& param) { return "Item" + std::to_string(param.param.selectedItem); });

}  // namespace
