/*
 * Turns a touched ammunition pickup into rounds for one weapon, then disposes of the pickup. start
 * finds the player's inventory and schedules the timeout; PickUpItem chooses the weapon, refills
 * it, reports the result on screen and ends in release. The inventory found in start serves both
 * to find the weapon in hand and to equip a newly given one.
 */
#include "gameplay/player/BulletsAllpickup.h"

#include "gameplay/player/GameStat.h"
#include "platform/audio/AudioClipCodec.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kit/KitObjectPool.h"
#include "platform/kit/KitPlayer.h"
#include "platform/kit/ShooterKit.h"

void BulletsAllpickup::reflect(platform::TypeBuilder<BulletsAllpickup>& type) {
  type.field("weaponObj", &BulletsAllpickup::weaponObj)
      .field("WeaponBehaviorComponent", &BulletsAllpickup::WeaponBehaviorComponent)
      .field("PlayerWeaponsComponent", &BulletsAllpickup::PlayerWeaponsComponent)
      .field("myTransform", &BulletsAllpickup::myTransform)
      .field("weaponNumber", &BulletsAllpickup::weaponNumber)
      .field("objectPoolIndex", &BulletsAllpickup::objectPoolIndex)
      .field("removeOnUse", &BulletsAllpickup::removeOnUse)
      .field("pickupSound", &BulletsAllpickup::pickupSound)
      .field("fullSound", &BulletsAllpickup::fullSound)
      .field("ammoToAdd", &BulletsAllpickup::ammoToAdd)
      .operation("PickUpItem", &BulletsAllpickup::PickUpItem)
      .operation("DisableGameObject", &BulletsAllpickup::DisableGameObject);
}

void BulletsAllpickup::start() {
  if (auto* player = engine().service<platform::kit::ShooterKit>().player(); player && player->inventory)
    PlayerWeaponsComponent = player->inventory;
  invoke("DisableGameObject", kLifetime);
}

// A pickup for one weapon names it; any other refills the weapon in hand.
void BulletsAllpickup::PickUpItem() {
  platform::kit::KitWeaponInventory* inventory = PlayerWeaponsComponent.get();
  platform::kit::KitWeapon* weapon = WeaponBehaviorComponent ? WeaponBehaviorComponent.get()
                                     : inventory             ? inventory->current.get()
                                                             : nullptr;
  std::string message;
  // The sum is tested before it is stored, so ammo stays within maxAmmo. With a maximum of 100 and
  // 10 to add, 95 rounds become 100 with "Max Ammo", while 90 reach exactly 100 with "Ammo
  // Added+10".
  if (weapon && weapon->ammo + ammoToAdd > weapon->maxAmmo) {
    weapon->ammo = weapon->maxAmmo;
    message = "Max Ammo";
  } else if (weapon) {
    weapon->ammo += ammoToAdd;
    message = "Ammo Added+" + std::to_string(ammoToAdd);
  }
  // The message is still empty when no weapon was found, and the text is then left as it was.
  if (GameStat* stat = GameStat::instance(); stat && stat->CollectedText && !message.empty()) {
    stat->CollectedText->text = message;
    stat->CollectedText->gameObject().setActive(true);
  }
  if (pickupSound) engine().audio().playOneShotAt(pickupSound, transform().position());
  // A weapon the player does not carry yet is taken up and put in hand.
  const platform::kit::WeaponTuning* tuning = weapon ? weapon->weaponTuning() : nullptr;
  // Give stands last so that it is tried only when all other conditions hold; talents and
  // selection follow only if it succeeds.
  if (tuning && inventory && !weapon->reloading && !weapon->haveWeapon && tuning->reloads && weapon->Give()) {
    inventory->ApplyTalents();
    inventory->SelectWeapon(weapon->weaponNumber);
  }
  // Reached on each path, so a pickup is used up even when the weapon was already full.
  release();
}

// A pooled pickup goes back to its pool; any other is removed.
void BulletsAllpickup::release() {
  auto* pool = engine().findFirst<platform::kit::KitObjectPool>();
  if (removeOnUse && objectPoolIndex != 0 && pool) {
    pool->release(gameObject(), objectPoolIndex);
    return;
  }
  engine().destroy(gameObject());
}

void BulletsAllpickup::DisableGameObject() {
  gameObject().setActive(false);
}
