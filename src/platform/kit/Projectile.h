#pragma once

#include <cstdint>
#include <glm/vec3.hpp>

#include "platform/kit/Handle.h"

namespace platform::kit {

/// A grenade flies a ballistic arc, bounces off solids and blows up when its fuse runs out; a missile
/// flies straight and blows up on the first solid or agent its path meets (or when its fuse runs out).
/// Grenades pass through agents: only solids turn them.
struct Projectile {
  enum class Kind { Grenade, Missile };
  Kind kind = Kind::Grenade;
  glm::vec3 position{0.0f};
  glm::vec3 velocity{0.0f};   ///< m/s; a missile keeps it, a grenade falls and bounces
  float radius = 0.08f;       ///< m, for the swept contact test
  float fuse = 2.5f;          ///< s until it blows up wherever it is
  float damage = 100.0f;      ///< at the blast's centre, falling linearly to 0 at blastRadius
  float blastRadius = 5.0f;   ///< m
  float restitution = 0.35f;  ///< share of speed a grenade keeps across a bounce
  AgentId owner;              ///< never hit by its own missile; credited with the blast's kills
  std::uint64_t user = 0;
};

}  // namespace platform::kit
