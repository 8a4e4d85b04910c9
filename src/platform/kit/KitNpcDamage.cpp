/*
 * Binds each data member of the NPC damage component to a text name, so run-time state such as
 * dead and hitsTaken is exposed beside the authored settings; no damage logic runs here.
 */
#include "platform/kit/KitNpcDamage.h"

namespace platform::kit {

void KitNpcDamage::reflect(TypeBuilder<KitNpcDamage>& type) {
  type.field("hitPoints", &KitNpcDamage::hitPoints)
      .field("maxHitPoints", &KitNpcDamage::maxHitPoints)
      .field("invulnerable", &KitNpcDamage::invulnerable)
      .field("ragdollDeath", &KitNpcDamage::ragdollDeath)
      .field("bodyPrefab", &KitNpcDamage::bodyPrefab)
      .field("bodyStay", &KitNpcDamage::bodyStay)
      .field("dead", &KitNpcDamage::dead)
      .field("lastHitHeadshot", &KitNpcDamage::lastHitHeadshot)
      .field("hitsTaken", &KitNpcDamage::hitsTaken);
}

}  // namespace platform::kit
