#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "platform/kit/RandomSource.h"
#include "platform/kit/RayHit.h"
#include "platform/kit/WeaponTuning.h"
#include "platform/kit/World.h"

namespace platform::kit {

struct ShotRequest {
  glm::vec3 origin{0.0f};     ///< the muzzle or eye
  glm::vec3 direction{0.0f};  ///< where it aims (any length)
  AgentId shooter;            ///< its own rays pass through it; credited with damage and kills
};

struct ShotResult {
  std::vector<RayHit> hits;  ///< one per pellet that met something, in pellet order
  float damageDealt = 0.0f;  ///< hit points taken
  int kills = 0;
  ProjectileId projectile;  ///< the grenade or rocket launched, for those kinds
};

/// Fires one shot of a weapon (the caller has spent the round through WeaponState::tryFire). Hitscan
/// kinds cast `pellets` rays scattered within the spread cone, each dealing damage (× headMultiplier on
/// a head hit) to the agent it meets; grenades and rockets launch a projectile along the aim.
ShotResult fireWeapon(World& world, const WeaponTuning& tuning, const ShotRequest& request,
                      RandomSource& random);

/// A unit direction within `spreadDegrees` of `direction`, spread evenly over the cone's disc.
glm::vec3 scatter(glm::vec3 direction, float spreadDegrees, RandomSource& random);

}  // namespace platform::kit
