#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "platform/kit/Handle.h"

namespace platform::kit {

struct TriggerEvent {
  enum class Phase { Enter, Stay, Exit };
  Phase phase = Phase::Enter;
  AgentId agent;      ///< may be stale on Exit: the agent was removed
  TriggerId trigger;  ///< may be stale on Exit: the trigger was removed
  std::string tag;
};

/// An agent started touching a solid, a floor it lands on included (once per contact; again only after
/// they part).
struct CollisionEvent {
  AgentId agent;
  SolidId solid;
  glm::vec3 normal{0.0f};  ///< from the solid towards the agent
};

struct DamageEvent {
  AgentId target;
  AgentId source;       ///< null for damage from nowhere
  float amount = 0.0f;  ///< the hit's damage, as asked (more than the agent had, on a killing blow)
  bool headshot = false;
  float hitPointsLeft = 0.0f;
  float hitPointsBefore = 0.0f;
};

struct DeathEvent {
  AgentId agent;
  AgentId killer;
  bool headshot = false;
  int faction = 0;  ///< the dead agent's
};

struct ExplosionEvent {
  ProjectileId projectile;  ///< already removed when handlers see it
  AgentId owner;
  glm::vec3 point{0.0f};
  float radius = 0.0f;
};

/// Everything that happened since the previous step's hand-out, each list in the order it happened.
struct WorldEvents {
  std::vector<TriggerEvent> triggers;
  std::vector<CollisionEvent> collisions;
  std::vector<DamageEvent> damage;
  std::vector<DeathEvent> deaths;
  std::vector<ExplosionEvent> explosions;

  void clear() {
    triggers.clear();
    collisions.clear();
    damage.clear();
    deaths.clear();
    explosions.clear();
  }
};

}  // namespace platform::kit
