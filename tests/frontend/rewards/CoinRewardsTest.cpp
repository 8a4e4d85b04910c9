/*
 * Covers the places where coins and gifts are shown or handed out: the wallet label, the video
 * rewards panel and the gift panel. The tests write the profile store, let the placed object read
 * it, and then compare labels, stored keys and button states. Order matters here, because the
 * label redraws on each frame and the video panel does its first-time setup while it is being
 * placed.
 */
#include <gtest/gtest.h>

#include "frontend/ScreenGame.h"
#include "frontend/rewards/GiftPanel.h"
#include "frontend/rewards/cashPlusButton.h"
#include "frontend/rewards/rewardsByVideos.h"
#include "platform/core/GameObject.h"

namespace {

class CoinRewardsTest : public ::testing::Test {
 protected:
  platform::PreferenceStore& store() { return game.profile.store; }
  testing_support::ScreenGame game;
};

TEST_F(CoinRewardsTest, CoinLabelsFollowTheWalletEveryFrame) {
  cashPlusButton& label = game.placed<cashPlusButton>("VideoRewards");
  EXPECT_EQ(label.cashText->text, "0 ");
  store().SetInt("Cash", 250);
  game.engine.runFrame();
  EXPECT_EQ(label.cashText->text, "250 ");
}

// The per-frame redraw would otherwise jump the label to the new total before the roll shows it.
TEST_F(CoinRewardsTest, AnAnimatedRedrawRollsFromTheShownValueToTheWallet) {
  cashPlusButton& label = game.placed<cashPlusButton>("VideoRewards");
  // No frame runs between this write and the animated redraw, so the label still shows 0 and the
  // roll has a start value that differs from the wallet.
  store().SetInt("Cash", 1000);
  label.refreshCash(true);
  game.runFor(2.6);
  EXPECT_EQ(label.cashText->text, "0 ");
  game.runFor(0.35);
  // The label still shows 0 after 2.6 s, is between the totals at 2.95 s and has reached 1000 by
  // 4.45 s. std::stoi stops at the trailing space of the label.
  const int midway = std::stoi(label.cashText->text);
  EXPECT_GT(midway, 0);
  EXPECT_LT(midway, 1000);
  game.runFor(1.5);
  EXPECT_EQ(label.cashText->text, "1000 ");
}

TEST_F(CoinRewardsTest, TheVideoPanelSetsUpOnceAndItsFreeRewardPaysTheWalletOnce) {
  rewardsByVideos& panel = game.placed<rewardsByVideos>("VideoRewards");
  EXPECT_EQ(store().GetInt("first_time_198452"), 10);
  EXPECT_EQ(store().GetInt("ppVids1"), 3);
  EXPECT_EQ(panel.texts_[0]->text, "CLAIM");
  EXPECT_EQ(panel.texts_[1]->text, "WATCH 3 VIDEOS");
  panel.functionVideo(0);
  // The second call comes after the reward is claimed and must add nothing: the wallet holds 1000,
  // not 2000.
  panel.functionVideo(0);
  EXPECT_EQ(store().GetInt("Cash"), 1000);
  // The reward belongs under "Cash", the key the wallet label reads; no second balance may appear
  // beside it.
  EXPECT_FALSE(store().HasKey("PlayerCash"));
  EXPECT_EQ(store().GetInt("claimer1"), 10);
  EXPECT_EQ(panel.texts_[0]->text, "CLAIMED");
  EXPECT_FALSE(panel.buttons[0]->interactable);
  EXPECT_TRUE(panel.confirmationPanel->activeSelf());
  EXPECT_EQ(panel.confirmationText->text, "1000 CASH !");
}

TEST_F(CoinRewardsTest, TheVideoPanelsCounterSurvivesARestart) {
  // With the setup marker already stored, placing the panel must keep the counter at 1 and not put
  // it back to 3.
  store().SetInt("first_time_198452", 10);
  store().SetInt("ppVids1", 1);
  rewardsByVideos& panel = game.placed<rewardsByVideos>("VideoRewards");
  EXPECT_EQ(panel.texts_[1]->text, "WATCH 1 VIDEOS");
  EXPECT_EQ(panel.arrayIntVids, (std::vector<int>{1, 1, 0}));
}

// Without an ads manager the gift panel asks for nothing and gives nothing.
TEST_F(CoinRewardsTest, TheGiftPictureMatchesTheGiftDrawnWhenShown) {
  GiftPanel& gift = game.placed<GiftPanel>("GiftPanel");
  // Activating the panel draws a new gift, and twenty rounds make it likely that both pictures get
  // checked.
  for (int shown = 0; shown < 20; ++shown) {
    gift.gameObject().setActive(false);
    gift.gameObject().setActive(true);
    ASSERT_TRUE(gift.randomNumberForGift == 0 || gift.randomNumberForGift == 1);
    EXPECT_EQ(gift.giftImage->sprite,
              gift.randomNumberForGift == 1 ? gift.grenadeSprite : gift.mediKitSprite);
  }
  gift.WatchVideoForGift();
  EXPECT_FALSE(store().HasKey("TotalGernades"));
  EXPECT_FALSE(store().HasKey("TotalMedicKits"));
  EXPECT_TRUE(gift.gameObject().activeSelf());
}

}  // namespace
