#pragma once

#include "platform/kit/Agent.h"
#include "platform/kit/WorldEvents.h"

namespace platform::kit {

/// What owns an agent of the kit's world (the player, an NPC): told of its hits and death after each
/// physics step, and given the agent to mirror into its reflected fields.
class KitBody {
 public:
  virtual ~KitBody() = default;
  virtual void bodyHit(const DamageEvent& /*hit*/) {}
  virtual void bodyDied(const DeathEvent& /*death*/) {}
  /// After every step: copy what the step changed (hit points) into the component's fields.
  virtual void mirror(const Agent& /*agent*/) {}
};

}  // namespace platform::kit
