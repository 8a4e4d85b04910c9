/*
 * Connects the HUD's widgets with the player's components and passes button presses on to the
 * player. start tries the link and update repeats it until CustomCharacterController and the kit
 * player both exist; after that linked_ stays true and update only refreshes the weapon text. The
 * launchers get their buttons in the same pass, so the ones found at that moment are the ones
 * served.
 */
#include "gameplay/player/PlayerHudLink.h"

#include "gameplay/player/CustomCharacterController.h"
#include "gameplay/player/RocketLauncher.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kit/KitPlayer.h"
#include "platform/kit/ShooterKit.h"
#include "profile/GameConfiguration.h"

void PlayerHudLink::reflect(platform::TypeBuilder<PlayerHudLink>& type) {
  type.field("healthBar", &PlayerHudLink::healthBar)
      .field("playerBars", &PlayerHudLink::playerBars)
      .field("medicKitButton", &PlayerHudLink::medicKitButton)
      .field("medicKitCount", &PlayerHudLink::medicKitCount)
      .field("autoFireButton", &PlayerHudLink::autoFireButton)
      .field("dummyFireButton", &PlayerHudLink::dummyFireButton)
      .field("weaponInHand", &PlayerHudLink::weaponInHand)
      .operation("RefillPlayerHealth", &PlayerHudLink::RefillPlayerHealth)
      .operation("SetAutoFire", &PlayerHudLink::SetAutoFire);
}

void PlayerHudLink::start() {
  linked_ = link();
}

// Components start in creation order: a HUD placed before the player links in a later frame.
void PlayerHudLink::update() {
  if (!linked_) linked_ = link();
  if (linked_) showWeaponInHand();
}

void PlayerHudLink::showWeaponInHand() {
  platform::kit::KitPlayer* player = engine().service<platform::kit::ShooterKit>().player();
  const platform::kit::KitWeapon* weapon =
      player && player->inventory ? player->inventory->current.get() : nullptr;
  // Empty hands or a weapon without tuning leave the last text standing.
  if (!weaponInHand || !weapon || !weapon->weaponTuning()) return;
  weaponInHand->text = weapon->weaponTuning()->name + "  " + std::to_string(weapon->bulletsLeft) + " / " +
                       std::to_string(weapon->ammo);
}

bool PlayerHudLink::link() {
  CustomCharacterController* glue = CustomCharacterController::instance();
  platform::kit::KitPlayer* player = engine().service<platform::kit::ShooterKit>().player();
  // Nothing is handed over until both sides are there, so a failed try can simply be repeated next
  // frame.
  if (!glue || !player) return false;
  glue->attachPlayerBars(healthBar.get(), playerBars.get());
  glue->attachMedicKitButton(medicKitButton.get(), medicKitCount.get());
  // Set without notifying, so showing the player's state does not run the toggle's own listeners.
  if (auto* toggle = autoFireButton ? autoFireButton->getComponent<platform::Toggle>() : nullptr)
    toggle->setIsOnWithoutNotify(player->autoFire);
  for (RocketLauncher* launcher : engine().findAll<RocketLauncher>()) {
    launcher->AutoFireBtn = autoFireButton;
    launcher->dummyFireButton = dummyFireButton;
  }
  return true;
}

void PlayerHudLink::RefillPlayerHealth() {
  if (CustomCharacterController* glue = CustomCharacterController::instance()) glue->RefillPlayerHealth();
}

void PlayerHudLink::SetAutoFire(bool on) {
  // The preference is stored even with no player present; RocketLauncher asks for the preference
  // when it is put away.
  GameConfiguration::SetAutoFire(on ? 1 : 0);
  if (auto* player = engine().service<platform::kit::ShooterKit>().player()) player->TurnAutoFire(on);
}
