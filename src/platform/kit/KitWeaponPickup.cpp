/*
 * Gives a weapon, or ammunition for one already held, to the living player who enters the object's
 * trigger. awake() only reports an absent trigger; the work happens in onTriggerEnter(), guarded
 * by taken so that it happens once.
 */
#include "platform/kit/KitWeaponPickup.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kit/KitPlayer.h"
#include "platform/kit/KitTrigger.h"
#include "platform/kit/ShooterKit.h"
#include "platform/log/DebugLog.h"

namespace platform::kit {

void KitWeaponPickup::reflect(TypeBuilder<KitWeaponPickup>& type) {
  type.field("weaponNumber", &KitWeaponPickup::weaponNumber)
      .field("rounds", &KitWeaponPickup::rounds)
      .field("taken", &KitWeaponPickup::taken);
}

void KitWeaponPickup::awake() {
  if (!gameObject().getComponent<KitTrigger>())
    DebugLog::error("KitWeaponPickup on '" + gameObject().path() + "': no KitTrigger on the object; nobody can pick it up");
}

void KitWeaponPickup::onTriggerEnter(GameObject& other) {
  const KitPlayer* player = other.getComponent<KitPlayer>();
  if (taken || !player || player->dead || !player->inventory) return;
  KitWeaponInventory& inventory = *player->inventory;
  KitWeapon* weapon = inventory.weaponNumbered(weaponNumber);
  if (!weapon || !weapon->weaponTuning()) {
    DebugLog::error("KitWeaponPickup on '" + gameObject().path() + "': the player's inventory has no weapon " +
                    std::to_string(weaponNumber));
    // Marked here too, so the error is logged once instead of at each entry.
    taken = true;
    return;
  }
  if (weapon->haveWeapon) {
    weapon->AddAmmo(rounds > 0 ? rounds : weapon->weaponTuning()->magazineSize);
  } else {
    weapon->Give();
    // Must follow Give(), because ApplyTalents() passes over weapons not held.
    inventory.ApplyTalents();
  }
  // Set before the event, so a handler that leads back here finds the pickup spent.
  taken = true;
  engine().service<ShooterKit>().events().fieldWeaponPickedUp.emit(weaponNumber);
  gameObject().setActive(false);
}

}  // namespace platform::kit
