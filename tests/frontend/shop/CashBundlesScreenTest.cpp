/*
 * Checks the cash offers screen: the free claim, which pays once per profile, and how the screen
 * and the top bar work together when it opens and closes. The claim is remembered by a stored
 * flag, which the screen reads as it is placed, so a test of a used claim writes the flag first.
 */
#include <gtest/gtest.h>

#include "frontend/ScreenGame.h"
#include "frontend/menu/TopBarGameplay.h"
#include "frontend/shop/CashBundlesScreen.h"
#include "platform/core/GameObject.h"

namespace {

TEST(CashBundlesScreenTest, TheFreeClaimPaysOncePerProfile) {
  testing_support::ScreenGame game;
  CashBundlesScreen& offers = game.placed<CashBundlesScreen>("CashBundlesScreen");
  EXPECT_TRUE(offers._ClaimFreeBtn->interactable);
  offers.ClaimFreeBtnClick();
  // The handler is called directly, past the disabled button, so it has to refuse by itself: the
  // wallet stays at 1000.
  offers.ClaimFreeBtnClick();
  EXPECT_EQ(game.profile.store.GetInt("Cash"), 1000);
  EXPECT_EQ(game.profile.store.GetInt("FREE_CLAIM_1000"), 1);
  EXPECT_FALSE(offers._ClaimFreeBtn->interactable);
}

TEST(CashBundlesScreenTest, ATakenClaimStartsWithTheButtonOffAndClosingInTheMenuBringsTheVideoButtonBack) {
  testing_support::ScreenGame game;
  game.profile.store.SetInt("FREE_CLAIM_1000", 1);
  game.profile.store.SetInt("IsMainMenu", 1);
  TopBarGameplay& bar = game.placed<TopBarGameplay>("TopBar");
  CashBundlesScreen& offers = game.placed<CashBundlesScreen>("CashBundlesScreen");
  EXPECT_FALSE(offers._ClaimFreeBtn->interactable);
  // The bar opens the offers screen and hides its own video button; closing the offers brings that
  // button back.
  bar.CashPlusBtnClick();
  EXPECT_TRUE(offers._UIRoot->activeSelf());
  EXPECT_FALSE(bar._WatchvideoBtn->activeSelf());
  EXPECT_EQ(offers.gameObject().siblingIndex() + 1, bar.gameObject().siblingIndex());
  offers.HideCashBundleScreen();
  EXPECT_FALSE(offers._UIRoot->activeSelf());
  EXPECT_TRUE(bar._WatchvideoBtn->activeSelf());
}

}  // namespace
