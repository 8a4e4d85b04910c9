#pragma once

#include <string>

#include "platform/core/Component.h"

namespace platform::kit {

/// An NPC's hit points and how it dies. Hits come through the world's damage path (head hits already
/// carry the weapon's head multiplier). On death: with `ragdollDeath` the NPC's own object stays where
/// it fell as the ragdoll (no replacement body); otherwise the object is destroyed and `bodyPrefab`
/// (when named) is placed where it stood, the body it leaves. `invulnerable` NPCs take hits but no
/// hit points (scripted ones). `maxHitPoints` 0 takes the authored hitPoints; an NPC that comes back
/// (from a pool) comes back with them. A ragdoll lies still (its animation, IK and footsteps stop) for
/// `bodyStay` seconds of game time, then is cleared: back to its pool, or destroyed; a negative stay
/// (the default; the game's soldiers stay 5 s) keeps it for good.
class KitNpcDamage : public Component {
  SF_COMPONENT(KitNpcDamage)

 public:
  float hitPoints = 100.0f;
  float maxHitPoints = 0.0f;
  bool invulnerable = false;
  bool ragdollDeath = true;
  std::string bodyPrefab;
  float bodyStay = -1.0f;
  bool dead = false;
  bool lastHitHeadshot = false;
  int hitsTaken = 0;
  static void reflect(TypeBuilder<KitNpcDamage>& type);
};

}  // namespace platform::kit
