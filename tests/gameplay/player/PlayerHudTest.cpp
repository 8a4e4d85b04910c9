/*
 * Checks the HUD in a running level: the medic kit button, the health bar and the auto-fire
 * toggle. The helpers look widgets up by object name, so the tests work on what the player sees
 * and compare it with the kit's player and the profile. They need play() to have run first.
 */
#include <gtest/gtest.h>

#include "gameplay/ChapterGame.h"
#include "gameplay/player/CustomCharacterController.h"
#include "platform/kit/KitPlayer.h"
#include "platform/kit/ShooterKit.h"
#include "platform/ui/Widgets.h"

namespace {

using testing_support::ChapterGame;

// Dereferences the kit's player without a check, so the level must already have created it.
platform::kit::KitPlayer& player(ChapterGame& game) {
  return *game.engine.service<platform::kit::ShooterKit>().player();
}

platform::Text& medicKitCount(ChapterGame& game) {
  return *game.object("MedicKitButton").findChild("Count")->getComponent<platform::Text>();
}

platform::Image& healthBar(ChapterGame& game) {
  return *game.object("HealthBarFill").getComponent<platform::Image>();
}

bool pressMedicKit(ChapterGame& game) {
  return game.object("MedicKitButton").getComponent<platform::Button>()->press();
}

TEST(PlayerHud, TheMedicKitButtonSpendsAKitFromTheStockToHeal) {
  ChapterGame game(1, 2);
  game.profile.store.SetInt("TotalMedicKits", 2);
  game.play();
  game.engine.service<platform::kit::ShooterKit>().setAiEnabled(false);
  EXPECT_EQ(medicKitCount(game).text, "2");
  player(game).hitPoints = 30.0f;
  // Confirms that the health does not recover by itself, so the later rise can be put down to the
  // button. Enemies are switched off for the same reason.
  game.runFor(0.1);
  ASSERT_EQ(player(game).hitPoints, 30.0f);
  ASSERT_TRUE(pressMedicKit(game));
  EXPECT_EQ(player(game).hitPoints, player(game).maxHitPoints);
  // No frame runs between the press and these checks: the bar, the count and the store must all be
  // updated within the press.
  EXPECT_EQ(healthBar(game).fillAmount, 1.0f);
  EXPECT_EQ(medicKitCount(game).text, "1");
  EXPECT_EQ(game.profile.store.GetInt("TotalMedicKits"), 1);
}

TEST(PlayerHud, TheHealthBarShowsThePlayersShareOfItsHitPoints) {
  ChapterGame game(1, 2);
  game.play();
  game.engine.service<platform::kit::ShooterKit>().setAiEnabled(false);
  const float max = player(game).maxHitPoints;
  for (const float hitPoints : {max * 0.25f, max * 0.5f, max}) {
    player(game).hitPoints = hitPoints;
    // The hit points are written directly, so the bar needs a frame to catch up.
    game.engine.runFrame();
    EXPECT_FLOAT_EQ(healthBar(game).fillAmount, hitPoints / max) << hitPoints;
  }
}

TEST(PlayerHud, WithNoKitLeftTheButtonChangesNothing) {
  ChapterGame game(1, 2);
  game.profile.store.SetInt("TotalMedicKits", 0);
  game.play();
  game.engine.service<platform::kit::ShooterKit>().setAiEnabled(false);
  player(game).hitPoints = 30.0f;
  game.runFor(0.1);
  // The result of the press is ignored: the button may refuse it or the handler may do nothing, as
  // long as health, label and stock stay the same.
  pressMedicKit(game);
  game.engine.runFrame();
  EXPECT_EQ(player(game).hitPoints, 30.0f);
  EXPECT_EQ(medicKitCount(game).text, "0");
  EXPECT_EQ(game.profile.store.GetInt("TotalMedicKits"), 0);
}

// Compares addresses, not values: the glue must hold the very widgets on the HUD, or its updates
// would go to objects nobody sees.
TEST(PlayerHud, ThePlayersBarsAndButtonsAreTheHudsOwn) {
  ChapterGame game(1, 2);
  game.play();
  auto& glue = *CustomCharacterController::instance();
  EXPECT_EQ(glue.healthBarFill.get(), &healthBar(game));
  EXPECT_EQ(glue.medicKitImage.get(), game.object("MedicKitButton").getComponent<platform::Image>());
  EXPECT_EQ(glue.medicKitText.get(), &medicKitCount(game));
}

TEST(PlayerHud, TheAutoFireToggleStoresThePreferenceAndDrivesThePlayer) {
  ChapterGame game(1, 2);
  game.profile.store.SetInt("AutoFire", 1);
  game.play();
  auto& toggle = *game.object("AutoFireButton").getComponent<platform::Toggle>();
  EXPECT_TRUE(toggle.isOn);
  // Setting the toggle notifies its listeners at once, so the player and the store are checked
  // without running a frame.
  toggle.setIsOn(false);
  EXPECT_FALSE(player(game).autoFire);
  EXPECT_EQ(game.profile.store.GetInt("AutoFire"), 0);
}

}  // namespace
