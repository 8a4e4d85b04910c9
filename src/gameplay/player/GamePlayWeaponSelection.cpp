/*
 * Unlocks the buttons of the weapons that may be chosen and hands a press on to the player glue.
 * Opening the panel runs the check against the kit's current player; the check opens locks but
 * does not close them again.
 */
#include "gameplay/player/GamePlayWeaponSelection.h"

#include "gameplay/SceneInstance.h"
#include "gameplay/player/CarriedWeapons.h"
#include "gameplay/player/CustomCharacterController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kit/KitPlayer.h"
#include "platform/kit/ShooterKit.h"
#include "platform/ui/Widgets.h"
#include "profile/ProfileKeys.h"

platform::Ref<GamePlayWeaponSelection> GamePlayWeaponSelection::instance_;

void GamePlayWeaponSelection::reflect(platform::TypeBuilder<GamePlayWeaponSelection>& type) {
  type.field("weaponsBtns", &GamePlayWeaponSelection::weaponsBtns)
      .operation("CheckWeapons", &GamePlayWeaponSelection::CheckWeapons)
      .operation("Choose", &GamePlayWeaponSelection::Choose);
}

GamePlayWeaponSelection* GamePlayWeaponSelection::instance() {
  return instance_.live();
}

void GamePlayWeaponSelection::awake() {
  claimSceneInstance(instance_, *this);
}

void GamePlayWeaponSelection::onEnable() {
  CheckWeapons();
}

void GamePlayWeaponSelection::CheckWeapons() {
  platform::kit::KitPlayer* player = engine().service<platform::kit::ShooterKit>().player();
  // With no player yet, the null inventory is passed on and choosableWeapon decides without it.
  const platform::kit::KitWeaponInventory* inventory = player ? player->inventory.get() : nullptr;
  // Button 0 is left as laid out. The upper bound follows from number being k + 1: button 4 is
  // weapon 5, and the last button checked is kLastWeapon - 1.
  for (std::size_t k = 1; k < weaponsBtns.size() && k < static_cast<std::size_t>(ProfileKeys::kLastWeapon);
       ++k) {
    platform::GameObject* button = weaponsBtns[k].get();
    const int number = static_cast<int>(k) + 1;
    if (!button || !choosableWeapon(number, inventory)) continue;
    if (button->children().size() > 1) button->children()[1]->setActive(false);
    if (auto* press = button->getComponent<platform::Button>()) press->interactable = true;
  }
}

void GamePlayWeaponSelection::Choose(int number) {
  // No ownership check is made here, and without the player glue a press does nothing.
  if (CustomCharacterController* glue = CustomCharacterController::instance())
    glue->SwitchUnlockedWeapons(number);
}
