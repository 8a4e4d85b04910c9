/*
 * Turns a trigger contact with a player into healing, one event and deactivation of the object;
 * awake reports a missing KitTrigger.
 */
#include "platform/kit/KitHealthPickup.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kit/KitPlayer.h"
#include "platform/kit/KitTrigger.h"
#include "platform/kit/ShooterKit.h"
#include "platform/log/DebugLog.h"

namespace platform::kit {

void KitHealthPickup::reflect(TypeBuilder<KitHealthPickup>& type) {
  type.field("amount", &KitHealthPickup::amount)
      .field("taken", &KitHealthPickup::taken)
      .operation("Amount", &KitHealthPickup::Amount);
}

void KitHealthPickup::awake() {
  if (!gameObject().getComponent<KitTrigger>())
    DebugLog::error("KitHealthPickup on '" + gameObject().path() + "': no KitTrigger on the object; nobody can pick it up");
}

void KitHealthPickup::onTriggerEnter(GameObject& other) {
  KitPlayer* player = other.getComponent<KitPlayer>();
  // Heal comes last because it changes the player: a taken pickup must not reach it. A result of 0
  // leaves the pickup usable, and onTriggerStay tries again.
  if (taken || !player || player->Heal(amount) <= 0.0f) return;
  taken = true;
  engine().service<ShooterKit>().events().healthPickedUp.emit(amount);
  gameObject().setActive(false);
}

}  // namespace platform::kit
