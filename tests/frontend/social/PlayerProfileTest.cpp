/*
 * Checks that the profile screen shows the stored name and scores, and that typing a name stores
 * it unless it is empty. The store is filled before the screen is placed, because placing it reads
 * the values and replaces an empty name.
 */
#include <gtest/gtest.h>

#include "frontend/ScreenGame.h"
#include "frontend/social/PlayerProfile.h"

namespace {

TEST(PlayerProfileTest, ShowsTheStoredValuesAndStoresOnlyANonEmptyName) {
  testing_support::ScreenGame game;
  game.profile.store.SetString("PlayerName", "");
  game.profile.store.SetInt("Kills", 12);
  game.profile.store.SetInt("Headshots", 3);
  PlayerProfile& profile = game.placed<PlayerProfile>("PlayerProfile");
  EXPECT_EQ(profile.playerNameInput->text, "User123") << "an empty stored name is repaired";
  EXPECT_EQ(profile.characterLimitText->text, "7/12");
  EXPECT_EQ(profile.killsRankingText->text, "12");
  EXPECT_EQ(profile.headShotsText->text, "3");

  profile.playerNameInput->typeText("");
  EXPECT_EQ(game.profile.store.GetString("PlayerName"), "User123");
  // The last letter takes two bytes in UTF-8, so counting bytes would give 4 where 3 is expected.
  profile.playerNameInput->typeText("Zoë");
  EXPECT_EQ(game.profile.store.GetString("PlayerName"), "Zoë");
  EXPECT_EQ(profile.nameCharacterCounter, 3) << "counted in characters";
  EXPECT_EQ(profile.characterLimitText->text, "3/12");
}

}  // namespace
