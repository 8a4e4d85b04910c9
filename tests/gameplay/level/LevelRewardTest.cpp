/*
 * Checks the pay arithmetic of LevelReward on plain structs, without an engine or a scene.
 * completeTexts() reads the counters, fills the labels and returns the cash earned;
 * moreCoinsBonus() works from such an amount.
 */
#include <gtest/gtest.h>

#include "gameplay/level/LevelReward.h"

namespace {

struct RewardCase {
  int kills, headshots, packs;
  float min, sec;
  int earned;         // kills × 200 + whole seconds left
  const char* total;  // 50 × (packs + headshots) + earned
  const char* timeLeft;
};

class LevelRewardTable : public ::testing::TestWithParam<RewardCase> {};

// First row: 10 × 200 + 5 × 60 + 12 = 2312 earned, the 0.7 s being cut off; 50 × (3 + 2) more
// gives the total of 2562. Packs and headshots appear in the total but not in the returned value.
TEST_P(LevelRewardTable, EarnsKillsAndWholeSecondsAndShowsTheLevelTotal) {
  const RewardCase c = GetParam();
  RewardCounters counters{c.kills, c.headshots, c.packs, c.min, c.sec, 0, 0};
  RewardLabels labels;
  EXPECT_EQ(LevelReward::completeTexts(counters, labels), c.earned);
  EXPECT_EQ(labels.TotalCash, c.total);
  EXPECT_EQ(labels.Timeremain, c.timeLeft);
  EXPECT_EQ(labels.Coinenemykilled, std::to_string(200 * c.kills));
  EXPECT_EQ(labels.Coincollected, std::to_string(50 * c.packs));
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelRewardTable,
                         ::testing::Values(RewardCase{10, 2, 3, 5.0f, 12.7f, 2312, "2562", "5:12"},
                                           RewardCase{4, 0, 0, 0.0f, 0.0f, 800, "800",
                                                      "0:0"},  // lost on time
                                           RewardCase{0, 0, 0, 8.0f, 40.0f, 520, "520", "8:40"},
                                           RewardCase{3, 1, 1, 0.0f, 59.9f, 659, "759", "0:59"}),
                         [](const auto& param) { return "Case" + std::to_string(param.index); });

TEST(LevelReward, MoreCoinsBonusCountsWholeHundredsOnly) {
  EXPECT_EQ(LevelReward::moreCoinsBonus(15, 99), 0);
  EXPECT_EQ(LevelReward::moreCoinsBonus(15, 100), 15);
  // 2312 holds 23 whole hundreds, each worth 60.
  EXPECT_EQ(LevelReward::moreCoinsBonus(60, 2312), 60 * 23);
  EXPECT_EQ(LevelReward::moreCoinsBonus(0, 5000), 0);
}

TEST(LevelReward, CompletingTwiceAccumulatesEarnedCash) {
  RewardCounters counters{1, 0, 0, 0.0f, 10.0f, 0, 0};
  RewardLabels labels;
  LevelReward::completeTexts(counters, labels);
  // One call earns 200 + 10 = 210 and the second returns the running sum, so a fresh tally needs
  // fresh counters.
  EXPECT_EQ(LevelReward::completeTexts(counters, labels), 420);
}

}  // namespace
