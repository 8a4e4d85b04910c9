/*
 * Checks that the gift panel pays only after a completed video, with the ads simulated. The
 * fixture loads the splash scene and lets it run before placing the popup and the panel, so the ad
 * service is up when a video is asked for. Each watch requests a video, ends it in the chosen way
 * and runs one more frame before the results are compared.
 */
#include <gtest/gtest.h>

#include "frontend/ScreenGame.h"
#include "frontend/menu/GenericPopup.h"
#include "frontend/rewards/GiftPanel.h"
#include "platform/ads/AdSimulation.h"
#include "platform/core/GameObject.h"

namespace {

// With the SDK running from the splash scene, the gift is paid only for a completed video.
class GiftPanelTest : public ::testing::Test {
 protected:
  GiftPanelTest() {
    // EXPECT and not ASSERT, because a fatal assertion returns from the function, which googletest
    // does not support in a constructor.
    EXPECT_EQ(game.engine.loadSceneNow("Splash"), "");
    game.runFor(1.0);
    popup = &game.placed<GenericPopup>("GenericPopup");
    gift = &game.placed<GiftPanel>("GiftPanel");
  }
  void watch(platform::AdEnd end) {
    gift->WatchVideoForGift();
    game.runFor(0.1);
    // An ad must be showing before it can be finished, so a request that started none fails here.
    ASSERT_TRUE(ads().current().has_value());
    ASSERT_TRUE(ads().finish(end));
    game.engine.runFrame();
  }
  platform::AdSimulation& ads() { return game.engine.service<platform::AdSimulation>(); }

  testing_support::ScreenGame game;
  GenericPopup* popup = nullptr;
  GiftPanel* gift = nullptr;
};

TEST_F(GiftPanelTest, ACompletedVideoGivesTheGiftShownAndClosesThePanel) {
  // Overwrites the gift the panel drew for itself, so the expected stock and message are known.
  gift->randomNumberForGift = GiftPanel::kGrenade;
  watch(platform::AdEnd::Skipped);
  EXPECT_FALSE(game.profile.store.HasKey("TotalGernades"));
  EXPECT_TRUE(gift->gameObject().activeSelf());
  game.runFor(2.0);
  watch(platform::AdEnd::Completed);
  EXPECT_EQ(game.profile.store.GetInt("TotalGernades"), 1);
  EXPECT_TRUE(GameConfiguration::isGrenadeMediBuy);
  EXPECT_EQ(popup->messageText->text, "You Have Been Awarded With \n Grenade X1");
  EXPECT_FALSE(gift->gameObject().activeSelf());
}

TEST_F(GiftPanelTest, AMedicKitGiftAddsToTheKits) {
  game.profile.store.SetInt("TotalMedicKits", 2);
  gift->randomNumberForGift = GiftPanel::kMediKit;
  watch(platform::AdEnd::Completed);
  EXPECT_EQ(game.profile.store.GetInt("TotalMedicKits"), 3);
  EXPECT_EQ(popup->messageText->text, "You Have Been Awarded With \nMedikit X1");
}

}  // namespace
