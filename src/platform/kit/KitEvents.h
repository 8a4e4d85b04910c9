#pragma once

#include "platform/kit/Signal.h"

namespace platform {
class GameObject;
}

namespace platform::kit {

/// A hit on a living agent (an invulnerable one loses nothing: hitPointsBefore stays).
struct KitHit {
  GameObject* target = nullptr;
  GameObject* source = nullptr;  ///< null for damage from nowhere (a script, a fall)
  float amount = 0.0f;           ///< the hit's damage (may exceed what the target had)
  float hitPointsBefore = 0.0f;
  bool headshot = false;
};

struct KitDeath {
  GameObject* agent = nullptr;
  GameObject* killer = nullptr;
  bool headshot = false;
  int faction = 0;  ///< the dead agent's
};

/// What the kit tells the game. Handlers run inside the physics step's hand-out (or, for pickups and
/// waves, inside the hook that caused them); they may create and destroy objects. Pointers are valid
/// for the call only: keep a Ref to keep one.
struct KitEvents {
  Signal<GameObject*> agentStarted;     ///< an NPC's first physics step (again after pooling)
  Signal<KitHit> hit;                   ///< player or NPC hit
  Signal<KitDeath> died;                ///< player or NPC reached 0 hit points; raised after the body's
                                        ///< reaction, so a dead NPC is out of the registry by then; keyed
                                        ///< by the dead agent's object (subscribeFor hears its own only)
  Signal<GameObject*> leftRegistry;     ///< an enemy NPC left the registry (died or went inactive)
  Signal<GameObject*> playerDied;       ///< the player's object, right after its died
  Signal<int> fieldWeaponPickedUp;      ///< the weapon number picked up from the field
  Signal<float> healthPickedUp;         ///< hit points a pickup gave
  Signal<GameObject*> lastWaveCleared;  ///< the wave spawner's object
};

}  // namespace platform::kit
