#pragma once

#include <cstdint>
#include <glm/vec3.hpp>

#include "platform/kit/Geometry.h"

namespace platform::kit {

/// The side the player fights on; NPCs of other factions are hostile to it.
inline constexpr int kPlayerFaction = 1;

/// What a new agent starts as. Sizes in metres, hit points in the weapons' damage units.
struct AgentDesc {
  glm::vec3 feet{0.0f};         ///< position of the capsule's lowest point
  float radius = 0.4f;          ///< capsule radius
  float height = 1.8f;          ///< capsule height, head included (at least 2 × radius + head)
  float headRadius = 0.13f;     ///< head hit sphere, its top at the capsule's top
  float maxHitPoints = 100.0f;  ///< also the starting hit points
  int faction = 0;              ///< kPlayerFaction for the player's side
  float gravityScale = 1.0f;    ///< 0 for agents that fly or are carried
  std::uint64_t user = 0;       ///< free for the owner (a component's handle)
};

/// A live agent as the world keeps it. Owners write desiredVelocity (and may teleport through
/// World::setFeet); the step writes feet, velocity and grounded.
struct Agent {
  AgentDesc desc;
  glm::vec3 feet{0.0f};
  glm::vec3 velocity{0.0f};         ///< m/s, what the last step moved by
  glm::vec3 desiredVelocity{0.0f};  ///< m/s; horizontal part walks, a positive y jumps when grounded;
                                    ///< a value that is not a number is taken as standing still
  bool grounded = false;            ///< stood on a solid at the end of the last step
  float hitPoints = 100.0f;
  bool alive = true;          ///< false once hit points reach 0: rays, blasts and damage pass it by
  bool invulnerable = false;  ///< takes hits but loses no hit points

  VerticalCapsule capsule() const { return {feet, desc.radius, desc.height}; }
  /// The body hit zone: the capsule below the head.
  VerticalCapsule bodyZone() const { return {feet, desc.radius, desc.height - 2.0f * desc.headRadius}; }
  glm::vec3 headCenter() const { return feet + glm::vec3(0.0f, desc.height - desc.headRadius, 0.0f); }
  /// Where blasts and sight aim at: the middle of the body zone.
  glm::vec3 chest() const {
    return feet + glm::vec3(0.0f, 0.5f * (desc.height - 2.0f * desc.headRadius), 0.0f);
  }
};

}  // namespace platform::kit
