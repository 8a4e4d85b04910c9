/*
 * Checks rules of the menu and selection screens that need no running game: static functions
 * called with plain numbers, their results compared with tables. Indices go in from zero, while
 * captions and chapter scenes count from one. Most of the cases sit at the edges, such as one
 * below a threshold, the last item or an environment that does not exist.
 */
#include <gtest/gtest.h>

#include <vector>

#include "frontend/menu/MainMenuController.h"
#include "frontend/selection/ItemSelectionManager.h"
#include "frontend/selection/NewLevelSelection.h"
#include "frontend/selection/TeamSelection.h"

namespace {

struct UnlockCase {
  int environment;
  int totalOpenLevels;
  bool earned;
};

TEST(NewLevelSelectionRules, AnEnvironmentOpensAtItsThresholdOfOpenLevelsSummed) {
  // The position is the environment number: number 2 needs 14 open levels, so 13 keep it closed.
  // There are six entries, which puts 6 and -1 outside the list, and those must answer false and
  // not read past it.
  const std::vector<int> thresholds{0, 6, 14, 22, 30, 38};
  const UnlockCase cases[] = {
      {0, 100, false},  // the first environment opens at first start, never by progress
      {1, 5, false},    {1, 6, true},  {2, 13, false},  {2, 14, true},
      {5, 37, false},   {5, 38, true}, {6, 100, false},  // no such environment
      {-1, 100, false},
  };
  for (const UnlockCase& c : cases)
    EXPECT_EQ(NewLevelSelection::unlockEarned(thresholds, c.environment, c.totalOpenLevels), c.earned)
        << "environment " << c.environment << " with " << c.totalOpenLevels;
}

TEST(NewLevelSelectionRules, CaptionsShowTheChapterThenTheLevelBothFromOne) {
  // Both arguments count from zero, so chapter 5, level 9 reads "6-10".
  EXPECT_EQ(NewLevelSelection::levelCaption(0, 0), "1-1");
  EXPECT_EQ(NewLevelSelection::levelCaption(2, 1), "3-2");
  EXPECT_EQ(NewLevelSelection::levelCaption(5, 9), "6-10");
}

struct WrapCase {
  int current;
  int step;
  int expected;
};

TEST(ItemSelectionRules, ArrowsWrapAtBothEnds) {
  // With 17 items the last index is 16: one step on gives 0, and one step back from 0 gives 16. A
  // plain remainder of -1 would be negative in C++, hence the backward case.
  const WrapCase cases[] = {{0, 1, 1}, {15, 1, 16}, {16, 1, 0}, {0, -1, 16}, {5, -1, 4}};
  for (const WrapCase& c : cases)
    EXPECT_EQ(ItemSelectionManager::wrapped(c.current, c.step, 17), c.expected)
        << c.current << " by " << c.step;
  // An empty list must give 0; a remainder by a count of zero would be undefined.
  EXPECT_EQ(ItemSelectionManager::wrapped(0, 1, 0), 0);
}

TEST(ItemSelectionRules, BarLabelsCutThePercentToAWholeNumber) {
  // 45.6 percent reads 45 where rounding would give 46, and 29.99 reads 29.
  EXPECT_EQ(ItemSelectionManager::percentLabel(0.456f), "45");
  EXPECT_EQ(ItemSelectionManager::percentLabel(0.2999f), "29");
  EXPECT_EQ(ItemSelectionManager::percentLabel(0.0f), "0");
  EXPECT_EQ(ItemSelectionManager::percentLabel(1.0f), "100");
}

TEST(TeamSelectionRules, APurchaseIsLoggedUnderTheTeamMatesNumber) {
  EXPECT_EQ(TeamSelection::purchaseEvent(1), "Friend_1_purchased");
  EXPECT_EQ(TeamSelection::purchaseEvent(2), "Friend_2_purchased");
}

TEST(MainMenuRules, EachEnvironmentLoadsItsChapterAndStrayNumbersTheFirst) {
  // The scene number is the environment plus one; 6 and -1 lie just outside the range and fall
  // back to the first chapter.
  const std::pair<int, const char*> cases[] = {
      {0, "Chapter_1"}, {2, "Chapter_3"}, {5, "Chapter_6"}, {6, "Chapter_1"}, {-1, "Chapter_1"}};
  for (const auto& [environment, scene] : cases)
    EXPECT_EQ(MainMenuController::chapterSceneOf(environment), scene);
}

}  // namespace
