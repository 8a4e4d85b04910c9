/*
 * Checks that the weapon chosen on the panel is the one the kit's inventory holds, with its own
 * ammunition and HUD text. Ownership goes into the profile before play(); choose() then opens the
 * panel, presses the numbered button and runs a frame so that the change is visible.
 */
#include <gtest/gtest.h>

#include "gameplay/ChapterGame.h"
#include "gameplay/player/CustomCharacterController.h"
#include "platform/core/GameObject.h"
#include "platform/kit/KitWeaponInventory.h"
#include "platform/kit/ShooterKit.h"
#include "platform/ui/Widgets.h"

namespace {

using testing_support::ChapterGame;

platform::kit::KitWeaponInventory& inventoryOf(ChapterGame& game) {
  return *game.engine.service<platform::kit::ShooterKit>().player()->inventory;
}

// The weapon panel's button for `number`, pressed as a player does (the panel opened first).
bool choose(ChapterGame& game, int number) {
  // A successful choice closes the panel but a refused one leaves it open, so it is opened only
  // when needed.
  if (!game.stat().weaponSelectionPanel->activeSelf()) game.stat().WeaponSelectionPanel();
  game.engine.runFrame();
  auto* button = game.engine.findObject("Weapon" + std::to_string(number))->getComponent<platform::Button>();
  const bool pressed = button->press();
  game.engine.runFrame();
  return pressed;
}

// A refused choice shows as inHand differing from chosen: pressing 9 leaves weapon 1. The HUD text
// gives the name, the magazine and the reserve.
struct HandCase {
  int chosen;
  int inHand;  // after the press
  const char* hud;
};

class WeaponInHand : public ::testing::TestWithParam<HandCase> {};

// Owned: SMG3 (always), CARBINE, BAZOOKA. PDR is not owned: its button stays locked.
TEST_P(WeaponInHand, ChoosingAnOwnedWeaponPutsItInHand) {
  const HandCase c = GetParam();
  ChapterGame game(1, 2);
  game.profile.store.SetInt("CARBINE", 1);
  game.profile.store.SetInt("BAZOOKA", 1);
  game.play();
  // The result is not checked, because the case of the locked button is expected to refuse the
  // press.
  choose(game, c.chosen);
  EXPECT_EQ(inventoryOf(game).currentWeapon, c.inHand);
  EXPECT_EQ(game.engine.findObject("WeaponText")->getComponent<platform::Text>()->text, c.hud);
}

INSTANTIATE_TEST_SUITE_P(Choices, WeaponInHand,
                         ::testing::Values(HandCase{6, 6, "CARBINE  30 / 210"},
                                           HandCase{17, 17, "BAZOOKA  1 / 6"},
                                           HandCase{9, 1, "SMG3  30 / 240"},
                                           HandCase{1, 1, "SMG3  30 / 240"}),
                         [](const auto& param) { return "Weapon" + std::to_string(param.param.chosen); });

// Weapon 1 is left at 7 rounds and weapon 6 at 12, and both counts must be there on return:
// switching neither refills a magazine nor carries its count over. The current pointer is read
// again after each switch because it follows the weapon in hand.
TEST(WeaponInHand, EachWeaponKeepsItsOwnMagazine) {
  ChapterGame game(1, 2);
  game.profile.store.SetInt("CARBINE", 1);
  game.play();
  inventoryOf(game).current->bulletsLeft = 7;
  choose(game, 6);
  EXPECT_EQ(inventoryOf(game).current->bulletsLeft, 30);
  inventoryOf(game).current->bulletsLeft = 12;
  choose(game, 1);
  EXPECT_EQ(inventoryOf(game).current->bulletsLeft, 7);
  choose(game, 6);
  EXPECT_EQ(inventoryOf(game).current->bulletsLeft, 12);
}

// No ownership key is stored for weapon 8; the TryWeapon flag alone makes it usable. Weapon 1 is
// chosen in between so that going back to 8 is a real change made through the panel.
TEST(WeaponInHand, TheLentTrialWeaponIsCarriedAndChosenLikeAnOwnedOne) {
  ChapterGame game(1, 2);
  game.profile.store.SetInt("Selected_Gun", 8);
  game.profile.store.SetInt("TryWeapon", 1);
  game.play();
  EXPECT_EQ(inventoryOf(game).currentWeapon, 8);
  ASSERT_TRUE(choose(game, 1));
  EXPECT_EQ(inventoryOf(game).currentWeapon, 1);
  ASSERT_TRUE(choose(game, 8)) << "its button is unlocked";
  EXPECT_EQ(inventoryOf(game).currentWeapon, 8);
  EXPECT_FALSE(game.stat().weaponSelectionPanel->activeSelf());
  EXPECT_EQ(CustomCharacterController::instance()->CrntGun, 8);
}

}  // namespace
