/*
 * Checks that the two stock setters add to the stored count and announce the amount through the
 * popup. Each case has its own game, and the popup is placed before the setter runs, so no count
 * or message carries over from the case before.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frontend/ScreenGame.h"
#include "frontend/menu/GenericPopup.h"
#include "profile/GameConfiguration.h"

namespace {

// Adding grenades or medic kits, by whoever adds them, tells the player through the message popup.
TEST(StockMessagesTest, AddingToAStockShowsHowManyWereAdded) {
  struct Case {
    const char* key;
    std::function<void(int)> add;
    int added;
    const char* message;
  };
  const Case cases[] = {
      {"TotalGernades", GameConfiguration::setGrenade, 5, " Grenade X5"},
      {"TotalMedicKits", GameConfiguration::setMediKit, 3, "Medikit X3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    testing_support::ScreenGame game;
    ASSERT_EQ(game.engine.loadSceneNow("Splash"), "");
    game.runFor(1.0);
    GenericPopup& popup = game.placed<GenericPopup>("GenericPopup");
    // Starting from 2 tells adding apart from overwriting: 5 grenades must leave 7 and 3 kits must
    // leave 5, while the message names only the amount added.
    game.profile.store.SetInt(c.key, 2);
    c.add(c.added);
    EXPECT_EQ(game.profile.store.GetInt(c.key), 2 + c.added);
    EXPECT_TRUE(GameConfiguration::isGrenadeMediBuy);
    EXPECT_EQ(popup.messageText->text, std::string("You Have Been Awarded With \n") + c.message);
  }
}

}  // namespace
