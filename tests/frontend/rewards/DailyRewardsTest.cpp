/*
 * Checks which day's reward is on offer, and that a claim pays once and is stored so that the next
 * check can work from it. The day arithmetic is tested alone, as a function of the hours since the
 * last claim, the day claimed and the length of the list. The other tests fix the device clock,
 * write the last day and time to the profile, have the schedule recomputed, claim, and read the
 * wallet and the stored keys. The clock has to be set before the schedule is placed, because
 * placing already decides the first offer.
 */
#include <gtest/gtest.h>

#include <optional>
#include <regex>

#include "frontend/ScreenGame.h"
#include "frontend/rewards/DailyRewards.h"
#include "platform/core/GameObject.h"
#include "platform/device/DeviceClock.h"
#include "platform/log/DebugLog.h"
#include "platform/ui/Widgets.h"

namespace {

// One row of the day table. An available reward of 0 means there is nothing to claim yet.
struct DayCase {
  double hours;
  int available;
  int lastReward;
};

class DailyDayArithmeticTest : public ::testing::TestWithParam<DayCase> {};

// Day 3 was claimed `hours` ago, of a 7-day list.
TEST_P(DailyDayArithmeticTest, AfterDayThree) {
  const DailyRewards::Schedule schedule = DailyRewards::scheduleAfter(GetParam().hours, 3, 7);
  EXPECT_EQ(schedule.availableReward, GetParam().available) << GetParam().hours << " hours";
  EXPECT_EQ(schedule.lastReward, GetParam().lastReward) << GetParam().hours << " hours";
}

// Below 24 hours nothing is on offer, from 24 to under 48 the next day is, and from 48 on the run
// is broken: day 1 again, with the last day back at 0. The pairs 23 and 24, 47 and 48 pin both
// limits. Negative hours mean the clock stands before the claim; they offer nothing and keep day
// 3.
INSTANTIATE_TEST_SUITE_P(Hours, DailyDayArithmeticTest,
                         ::testing::Values(DayCase{0, 0, 3}, DayCase{23, 0, 3}, DayCase{24, 4, 3},
                                           DayCase{30, 4, 3}, DayCase{47, 4, 3}, DayCase{48, 1, 0},
                                           DayCase{50, 1, 0}, DayCase{-30, 0, 3}, DayCase{-50, 0, 3}));

TEST(DailyDayArithmetic, NeverClaimedOffersDayOneAndTheLastDayStartsANewCycle) {
  EXPECT_EQ(DailyRewards::scheduleAfter(std::nullopt, 0, 7).availableReward, 1);
  // 30 hours would normally offer the next day, but a 7-day list has no day 8, so the cycle starts
  // over.
  const DailyRewards::Schedule afterLast = DailyRewards::scheduleAfter(30, 7, 7);
  EXPECT_EQ(afterLast.availableReward, 1);
  EXPECT_EQ(afterLast.lastReward, 0);
}

class DailyRewardsTest : public ::testing::Test {
 protected:
  DailyRewardsTest() {
    game.engine.deviceClock().set("2026-12-23T10:00:00+01:00", 0.0);
    schedule = &game.placed<DailyRewards>("DailyRewards");
  }
  platform::PreferenceStore& store() { return game.profile.store; }

  testing_support::ScreenGame game;
  // A pointer and not a reference, because it can be filled only in the constructor body, after
  // the clock is set.
  DailyRewards* schedule = nullptr;
};

TEST_F(DailyRewardsTest, AClaimStoresTheRoundTripTimeAndPaysTheDayOnce) {
  ASSERT_EQ(schedule->availableReward, 1);
  schedule->ClaimPrize();
  EXPECT_EQ(store().GetInt("Cash"), 200);
  EXPECT_EQ(store().GetInt("MY_REWARD_KEY"), 200);
  const std::string stored = store().GetString("LastRewardTime");
  // Requires seven fraction digits and the clock's own offset, but leaves the digits open, so a
  // fraction of a second passed since the clock was set does not matter.
  EXPECT_TRUE(std::regex_match(stored, std::regex(R"(2026-12-23T10:00:00\.\d{7}\+01:00)"))) << stored;
  // Set up after the first claim, so the error can come only from the second.
  platform::CapturingLogSink log;
  schedule->ClaimPrize();
  EXPECT_TRUE(log.contains("Error! The player is trying to claim the same reward twice."));
  EXPECT_EQ(store().GetInt("Cash"), 200);
}

TEST_F(DailyRewardsTest, AStoredTimeThatDoesNotParseCountsAsNeverClaimed) {
  store().SetInt("LastReward", 4);
  // There is no month 13, day 45 or hour 25, so the text cannot be parsed. The stored day 4 must
  // then not count either: day 1 is offered, and the claim overwrites the 4 with 1.
  store().SetString("LastRewardTime", "2026-13-45 25:00");
  platform::CapturingLogSink log;
  schedule->CheckRewards();
  EXPECT_EQ(schedule->availableReward, 1);
  EXPECT_TRUE(log.contains("LastRewardTime \"2026-13-45 25:00\" is not a time"));
  schedule->ClaimPrize();
  EXPECT_EQ(store().GetInt("LastReward"), 1);
}

TEST_F(DailyRewardsTest, ACoinDayAddsToTheWalletAndAStockDayToTheStock) {
  // Day 4 claimed 30 hours ago: day 5, 500 coins.
  store().SetInt("LastReward", 4);
  store().SetString("LastRewardTime", "2026-12-22T04:00:00.0000000+01:00");
  store().SetInt("Cash", 100);
  schedule->CheckRewards();
  ASSERT_EQ(schedule->availableReward, 5);
  schedule->ClaimPrize();
  // The wallet grows from 100 to 600, while MY_REWARD_KEY holds just the 500 of this payment.
  EXPECT_EQ(store().GetInt("Cash"), 600);
  EXPECT_EQ(store().GetInt("MY_REWARD_KEY"), 500);

  store().SetInt("TotalGernades", 9);
  schedule->DunmirRewards("TotalGernades", 3);
  EXPECT_EQ(store().GetInt("TotalGernades"), 12);
}

TEST_F(DailyRewardsTest, TheDevelopmentOffsetMovesTheClockAndIsStoredWithTheClaim) {
  schedule->ClaimPrize();
  // The offset is in hours: 25 puts the schedule's clock past the 24-hour wait but short of 48, so
  // day 2 is offered at once.
  schedule->debugTime = 25;
  schedule->CheckRewards();
  EXPECT_EQ(schedule->availableReward, 2);
  schedule->ClaimPrize();
  EXPECT_EQ(store().GetInt("DebugTime"), 25);
  schedule->Reset();
  EXPECT_FALSE(store().HasKey("LastReward"));
  EXPECT_FALSE(store().HasKey("LastRewardTime"));
  EXPECT_FALSE(store().HasKey("DebugTime"));
}

TEST(DailyRewardsInterfaceTest, AfterTheLastDayTheNextDayOffersDayOneAgain) {
  testing_support::ScreenGame game;
  game.engine.deviceClock().set("2026-12-23T10:00:00+01:00", 0.0);
  game.profile.store.SetInt("LastReward", 7);
  // 25 hours before the clock's time, so the run is not broken and day 1 comes from the end of the
  // list. Both keys are written before the dialog is placed, because its first check reads them.
  game.profile.store.SetString("LastRewardTime", "2026-12-22T09:00:00.0000000+01:00");
  platform::GameObject& dialog = game.place("DailyRewards");
  game.engine.runFrame();
  auto& schedule = *dialog.getComponent<DailyRewards>();
  EXPECT_EQ(schedule.availableReward, 1);
  EXPECT_EQ(schedule.lastReward, 0);
  EXPECT_EQ(dialog.findChild("Scroll/Content")->children().size(), 7u);
  EXPECT_FALSE(dialog.findChild("DebugPanel")->activeSelf());
  EXPECT_TRUE(dialog.findChild("ClaimButton")->getComponent<platform::Button>()->interactable);
}

}  // namespace

// Stored days and offsets from an old or edited profile: every claim is paid once, none forever.
TEST_F(DailyRewardsTest, OutOfRangeDaysAndOffsetsPayOneClaimAndRefuseTheNext) {
  struct Case {
    const char* name;
    int lastReward;
    int debugTime;
    bool claimedBefore;  // 30 hours ago; a clock set before that grants nothing, so that case has none
  };
  // Adding one to the largest int would overflow, and an offset of 2147483647 hours is some
  // 245,000 years, beyond four-digit dates. The smallest int is written as a subtraction because
  // 2147483648 does not fit an int. Each case must still offer day 1.
  const Case cases[] = {
      {"day past the list", 100, 0, true},
      {"day at the int limit", 2147483647, 0, true},
      {"offset past year 9999", 0, 2147483647, true},
      {"offset before year 0", 0, -2147483647 - 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one game, so each sets or deletes the keys that the claims before it have
    // changed.
    store().SetInt("LastReward", c.lastReward);
    if (c.claimedBefore)
      store().SetString("LastRewardTime", "2026-12-22T04:00:00.0000000+01:00");
    else
      store().DeleteKey("LastRewardTime");
    store().SetInt("Cash", 0);
    schedule->debugTime = c.debugTime;
    schedule->CheckRewards();
    ASSERT_EQ(schedule->availableReward, 1);
    schedule->ClaimPrize();
    EXPECT_EQ(store().GetInt("Cash"), 200);
    EXPECT_EQ(store().GetInt("LastReward"), 1);
    // Claims again at once without a new check. If the first claim had stored a day or time that
    // cannot be used, this one could pay again and the wallet would show 400.
    schedule->ClaimPrize();
    EXPECT_EQ(store().GetInt("Cash"), 200) << "claimed again with " << store().GetString("LastRewardTime");
  }
}
