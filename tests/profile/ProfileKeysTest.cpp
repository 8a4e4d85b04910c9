/*
 * Pins the exact texts of the keys under which the profile keeps its values, and how the play mode
 * is read from one of them. Saved profiles are found by these texts, so a changed spelling would
 * lose a player's stored progress. The first two tests need no profile, while the last two read
 * the store and therefore set up a fresh one first.
 */
#include <gtest/gtest.h>

#include "platform/log/DebugLog.h"
#include "profile/FreshProfile.h"
#include "profile/PlayMode.h"
#include "profile/ProfileKeys.h"

namespace {

TEST(ProfileKeysTest, FamiliesPutTheNumberWhereTheirKeyHasIt) {
  struct Case {
    std::string built;
    const char* expected;
  };
  const Case cases[] = {
      {ProfileKeys::levelNumKey(0), "0Level_Num"},
      {ProfileKeys::completeLevelKey(5), "5Complete_Level"},
      {ProfileKeys::onceEnvironmentKey(0), "OnceEnvironment0"},
      {ProfileKeys::unlockedEnvironmentKey(3), "UnlockedEnvironment3"},
      {ProfileKeys::talentUnlockedKey(4), "ItemUnlocked_4"},
      {ProfileKeys::talentLevelKey(1), "ItemUnlocked_1_LvlNumber_"},
      {ProfileKeys::levelNumKey(12), "12Level_Num"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.built, c.expected);
  // The number's side differs between families: level 0 leads its key, environment 3 ends its key.
  EXPECT_NE(ProfileKeys::levelNumKey(0), "Level_Num0");
  EXPECT_NE(ProfileKeys::unlockedEnvironmentKey(3), "3UnlockedEnvironment");
}

TEST(ProfileKeysTest, WeaponKeysByNumber) {
  EXPECT_EQ(ProfileKeys::weaponKey(1), "SMG3");
  EXPECT_EQ(ProfileKeys::weaponKey(4), "SNIPER");
  EXPECT_EQ(ProfileKeys::weaponKey(10), "AMRIFLE");
  EXPECT_EQ(ProfileKeys::weaponKey(17), "BAZOOKA");

  platform::CapturingLogSink log;
  // Valid weapon numbers run from 1 to 17. 0 and 18 are the nearest values outside, and each bad
  // number gives an empty key and one log line.
  for (int outside : {0, 18, -1}) EXPECT_EQ(ProfileKeys::weaponKey(outside), "") << outside;
  EXPECT_EQ(log.count("no weapon has number"), 3);
}

TEST(ProfileKeysTest, CurrentLevelIsTheLevelKeyOfTheSelectedEnvironment) {
  testing_support::FreshProfile profile;
  // With no environment selected yet, the key is that of environment 0.
  EXPECT_EQ(ProfileKeys::currentLevelKey(), "0Level_Num");
  profile.store.SetInt("SelectedEnvironment", 3);
  EXPECT_EQ(ProfileKeys::currentLevelKey(), "3Level_Num");
}

TEST(ProfileKeysTest, OnlyYesAndNoChooseAMode) {
  testing_support::FreshProfile profile;
  EXPECT_EQ(readPlayMode(), PlayMode::Neither) << "missing key";
  struct Case {
    const char* stored;
    PlayMode mode;
  };
  // The match is exact: a different case or a trailing space chooses no mode.
  const Case cases[] = {{"Yes", PlayMode::Endless},
                        {"No", PlayMode::Campaign},
                        {"yes", PlayMode::Neither},
                        {"", PlayMode::Neither},
                        {"Yes ", PlayMode::Neither}};
  for (const Case& c : cases) {
    profile.store.SetString("InfiniteMode", c.stored);
    EXPECT_EQ(readPlayMode(), c.mode) << '"' << c.stored << '"';
  }
  profile.store.SetInt("InfiniteMode", 1);
  EXPECT_EQ(readPlayMode(), PlayMode::Neither) << "a number under the key";
}

}  // namespace
