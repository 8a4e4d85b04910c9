#include "platform/kit/KitNpcDamage.h"

namespace platform::kit {

void KitNpcDamage::reflect(TypeBuilder<KitNpcDamage>& type) {
  type.field("hitPoints", &KitNpcDamage::hitPoints)
      .field("invulnerable", &KitNpcDamage::invulnerable)
      .field("ragdollDeath", &KitNpcDamage::ragdollDeath)
      .field("bodyPrefab", &KitNpcDamage::bodyPrefab)
      .field("dead", &KitNpcDamage::dead)
      .field("lastHitHeadshot", &KitNpcDamage::lastHitHeadshot)
      .field("hitsTaken", &KitNpcDamage::hitsTaken);
}

}  // namespace platform::kit
