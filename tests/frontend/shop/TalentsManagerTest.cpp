/*
 * Checks the talents screen, where a paid upgrade turns a wheel and raises the talent it stops on
 * by one level. Pressing upgrade only starts the wheel; coins, price index, talent level and
 * combat value change when it stops, so tests run the game past the turn before they read the
 * store. The screen takes its first state from the profile while it is being placed, so stored
 * values must be written before that.
 */
#include <gtest/gtest.h>

#include "frontend/ScreenGame.h"
#include "frontend/shop/TalentsManager.h"
#include "platform/core/GameObject.h"

namespace {

class TalentsManagerTest : public ::testing::Test {
 protected:
  TalentsManager& open() {
    TalentsManager& talents = game.placed<TalentsManager>("Talents");
    return talents;
  }
  /// Presses upgrade and lets the roulette finish.
  void upgrade(TalentsManager& talents) {
    talents.UpgradeBtnClick();
    game.runFor(2.2);
  }
  platform::PreferenceStore& store() { return game.profile.store; }

  testing_support::ScreenGame game;
};

TEST_F(TalentsManagerTest, ANewProfileShowsEveryTalentLockedAndTheFirstPrice) {
  TalentsManager& talents = open();
  ASSERT_EQ(talents.itemsList.size(), 6u);
  ASSERT_GE(talents.upgradePrices.size(), 10u);
  EXPECT_EQ(talents.upgradePriceText->text, std::to_string(talents.upgradePrices[0]));
  EXPECT_EQ(talents.upgradeValue->text, "Upgraded  0  times");
  EXPECT_EQ(talents.mainCombatValue->text, "0");
  for (const auto& item : talents.itemsList) EXPECT_TRUE(item->itemsLockedImages->gameObject().activeSelf());
}

TEST_F(TalentsManagerTest, ExactlyThePriceBuysOneLevelOfTheTalentTheWheelStopsOn) {
  TalentsManager& talents = open();
  // Exactly the price, so the purchase must be allowed at equality and leave 0.
  store().SetInt("Cash", talents.upgradePrices[0]);
  upgrade(talents);
  EXPECT_EQ(store().GetInt("Cash"), 0);
  EXPECT_EQ(store().GetInt("PriceIndex"), 1);
  // The wheel stops at random, so the expected keys are built from the talent it picked.
  const int picked = talents.randomNumber;
  EXPECT_EQ(store().GetInt("ItemUnlocked_" + std::to_string(picked)), 1);
  EXPECT_EQ(store().GetInt("ItemUnlocked_" + std::to_string(picked) + "_LvlNumber_"), 1);
  // Combat values are indexed from zero and levels from one: reaching level 1 adds entry 0.
  EXPECT_EQ(store().GetInt("CombatValue"),
            talents.itemsList[static_cast<std::size_t>(picked)]->itemsCombatLvl[0]);
  EXPECT_TRUE(talents.upgradeBtn->interactable);
  EXPECT_TRUE(talents.unlockedPopup->activeSelf());
  EXPECT_EQ(talents.upgradePriceText->text, std::to_string(talents.upgradePrices[1]));
}

TEST_F(TalentsManagerTest, CoinsSpentWhileTheWheelTurnsCancelThePurchase) {
  TalentsManager& talents = open();
  store().SetInt("Cash", talents.upgradePrices[0]);
  talents.UpgradeBtnClick();
  EXPECT_FALSE(talents.upgradeBtn->interactable);
  // One coin short by the time the wheel stops. The price has to be checked again then, and
  // nothing is taken, neither a coin nor a step in the price list.
  store().SetInt("Cash", talents.upgradePrices[0] - 1);
  game.runFor(2.2);
  EXPECT_EQ(store().GetInt("Cash"), talents.upgradePrices[0] - 1);
  EXPECT_EQ(store().GetInt("PriceIndex"), 0);
  EXPECT_FALSE(talents.upgradeBtn->interactable) << "stays off until the screen opens again";
}

TEST_F(TalentsManagerTest, AStoredLevelRisesByOneAndTheTopLevelStaysWhereItIs) {
  store().SetInt("ItemUnlocked_3", 1);
  store().SetInt("ItemUnlocked_3_LvlNumber_", 2);
  store().SetInt("ItemUnlocked_5", 1);
  store().SetInt("ItemUnlocked_5_LvlNumber_", 4);
  store().SetInt("CombatValue", 100);
  TalentsManager& talents = open();
  EXPECT_EQ(talents.itemsList[3]->itemsLvlText->text, "Lvl 2");
  EXPECT_FALSE(talents.itemsList[3]->itemsLockedImages->gameObject().activeSelf());

  // Level 2 rises to 3, which adds entry 2 of the talent's combat values to the stored 100. The
  // popup then names 3 as the current level and 4 as the next.
  talents.CheckUnlockItems(3);
  EXPECT_EQ(store().GetInt("ItemUnlocked_3_LvlNumber_"), 3);
  EXPECT_EQ(store().GetInt("CombatValue"), 100 + talents.itemsList[3]->itemsCombatLvl[2]);
  EXPECT_EQ(talents.popupCurrentLvl->text, "3");
  EXPECT_EQ(talents.popupNextLvl->text, "4");

  // Talent 5 is already at the top level 4, and 9 is not among the six talents. Neither call may
  // change a stored level or the combat value.
  talents.CheckUnlockItems(5);
  talents.CheckUnlockItems(9);
  EXPECT_EQ(store().GetInt("ItemUnlocked_5_LvlNumber_"), 4);
  EXPECT_EQ(store().GetInt("CombatValue"), 100 + talents.itemsList[3]->itemsCombatLvl[2]);
}

TEST_F(TalentsManagerTest, AfterTheLastPriceTheScreenShowsFullAndTheButtonStaysOff) {
  // There are 12 prices, at 0 to 11, so index 12 means all are used up and reading a price there
  // would run past the list.
  store().SetInt("PriceIndex", 12);
  store().SetInt("Cash", 100000);
  TalentsManager& talents = open();
  ASSERT_EQ(talents.upgradePrices.size(), 12u);
  EXPECT_EQ(talents.upgradePriceText->text, "Full");
  EXPECT_FALSE(talents.upgradeBtn->interactable);
  // Calls the handler although the button is off, so the handler must also stop when no price is
  // left.
  upgrade(talents);
  EXPECT_EQ(store().GetInt("Cash"), 100000);
}

}  // namespace
