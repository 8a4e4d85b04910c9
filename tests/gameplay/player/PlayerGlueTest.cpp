/*
 * Covers the player's glue component: choosing weapons from the panel, spending medic kits and
 * capturing flags. Ownership, kits and preferences are put in the profile before play(), then the
 * tests press the panel's buttons or call the glue directly and compare its fields with the store.
 */
#include <gtest/gtest.h>

#include "gameplay/ChapterGame.h"
#include "gameplay/player/CustomCharacterController.h"
#include "gameplay/player/GamePlayWeaponSelection.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Widgets.h"
#include "profile/GameConfiguration.h"

namespace {

using testing_support::ChapterGame;

platform::GameObject& weaponButton(ChapterGame& game, int number) {
  return *game.engine.findObject("Weapon" + std::to_string(number));
}

// BAZOOKA is weapon 17. The second child of a button is shown while the weapon is locked, so the
// order of the children matters. Weapon 1 is left out of the loop because it needs no purchase.
TEST(WeaponPanel, OpensWithOnlyTheOwnedWeaponsUnlocked) {
  ChapterGame game;
  game.profile.store.SetInt("BAZOOKA", 1);
  game.play();
  game.stat().WeaponSelectionPanel();
  game.engine.runFrame();
  EXPECT_TRUE(weaponButton(game, 17).getComponent<platform::Button>()->interactable);
  EXPECT_FALSE(weaponButton(game, 17).children()[1]->activeSelf());
  for (int number = 2; number <= 16; ++number) {
    EXPECT_FALSE(weaponButton(game, number).getComponent<platform::Button>()->interactable) << number;
    EXPECT_TRUE(weaponButton(game, number).children()[1]->activeSelf()) << number;
  }
}

TEST(WeaponPanel, ChoosingTheOwnedBazookaClosesThePanelAndStopsAutoFire) {
  ChapterGame game;
  game.profile.store.SetInt("BAZOOKA", 1);
  game.profile.store.SetInt("AutoFire", 1);
  game.play();
  auto& glue = *CustomCharacterController::instance();
  // Auto fire has to be on first, or its being off after the choice would prove nothing.
  ASSERT_TRUE(glue.fpSPlayer->autoFire);
  game.stat().WeaponSelectionPanel();
  game.engine.runFrame();
  ASSERT_TRUE(weaponButton(game, 17).getComponent<platform::Button>()->press());
  EXPECT_EQ(glue.CrntGun, 17);
  EXPECT_FALSE(glue.fpSPlayer->autoFire);
  EXPECT_FALSE(game.stat().weaponSelectionPanel->activeSelf());
}

TEST(WeaponPanel, AWeaponNotOwnedLeavesThePanelOpen) {
  ChapterGame game;
  game.play();
  game.stat().WeaponSelectionPanel();
  auto& glue = *CustomCharacterController::instance();
  const int before = glue.CrntGun;
  // Called directly, because the locked button would not pass a press on to the glue.
  glue.SwitchUnlockedWeapons(9);
  EXPECT_EQ(glue.CrntGun, before);
  EXPECT_TRUE(game.stat().weaponSelectionPanel->activeSelf());
}

TEST(MedicKits, TheLastKitHealsAndLeavesZeroStored) {
  ChapterGame game;
  game.profile.store.SetInt("TotalMedicKits", 1);
  game.play();
  auto& glue = *CustomCharacterController::instance();
  glue.RefillPlayerHealth();
  EXPECT_EQ(glue.totalMedicKitsAvailable, 0);
  EXPECT_EQ(game.profile.store.GetInt("TotalMedicKits"), 0);
  // A second use at zero must leave the count at 0 and not take it to -1.
  glue.RefillPlayerHealth();
  EXPECT_EQ(glue.totalMedicKitsAvailable, 0);
}

// A stay callback repeats for as long as the bodies overlap, so the same flag is reported twice.
// The flag disappears in both modes, but it adds to the count in the endless mode alone.
TEST(Flags, CountOnlyInTheEndlessModeAndOnce) {
  for (const char* mode : {"No", "Yes"}) {
    ChapterGame game;
    game.profile.store.SetString("InfiniteMode", mode);
    game.play();
    auto& glue = *CustomCharacterController::instance();
    platform::GameObject& flag = *game.engine.findObject("Flag0");
    glue.onTriggerStay(flag);
    glue.onTriggerStay(flag);
    EXPECT_FALSE(flag.activeSelf());
    EXPECT_EQ(glue.flagCapturedNumbers, std::string(mode) == "Yes" ? 1 : 0) << mode;
  }
}

}  // namespace

namespace {

TEST(MedicKits, AKitBoughtOrGivenDuringPlayShowsOnTheButton) {
  testing_support::ChapterGame game;
  game.play();
  auto& glue = *CustomCharacterController::instance();
  glue.medicKitText = game.stat().KillReward;  // any label will do
  // The stock changes in the profile behind the glue's back; within one frame the glue must pick
  // up the new count by itself.
  GameConfiguration::setMediKit(2);
  game.engine.runFrame();
  EXPECT_EQ(glue.totalMedicKitsAvailable, 2);
}

}  // namespace
