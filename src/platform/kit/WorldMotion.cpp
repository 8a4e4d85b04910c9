#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/kit/World.h"

namespace platform::kit {

namespace {

// Contacts are sensed this far beyond the capsule so that an agent resting on a floor or walking along
// a wall keeps one steady contact instead of touching and parting every other step.
constexpr float kSkin = 0.01f;

VerticalCapsule sensingCapsule(const Agent& agent) {
  return {agent.feet - glm::vec3(0.0f, kSkin, 0.0f), agent.desc.radius + kSkin,
          agent.desc.height + 2.0f * kSkin};
}

}  // namespace

void World::moveAgents(float dt) {
  refreshSolidIndex();
  newContacts_.clear();
  for (std::uint32_t i = 0; i < agents_.size(); ++i) moveAgent(agents_.atDense(i), i, dt);
  agentsDirty_ = true;
}

void World::moveAgent(Agent& agent, std::uint32_t dense, float dt) {
  glm::vec3 v(agent.desiredVelocity.x, agent.velocity.y, agent.desiredVelocity.z);
  if (agent.desc.gravityScale == 0.0f) {
    v.y = agent.desiredVelocity.y;
  } else if (agent.grounded && agent.desiredVelocity.y > 0.0f) {
    v.y = agent.desiredVelocity.y;
  } else {
    v.y = std::max(v.y - settings_.gravity * agent.desc.gravityScale * dt, -settings_.maxFallSpeed);
  }
  // Moving at most half a radius per sub-step keeps the capsule's axis outside every solid, so the
  // push-out always leaves by the side it came from.
  const float travel = glm::length(v) * dt;
  const int subSteps = std::clamp(static_cast<int>(std::ceil(travel / (0.5f * agent.desc.radius))), 1,
                                  settings_.maxSubSteps);
  const float h = dt / static_cast<float>(subSteps);
  agent.grounded = false;
  for (int s = 0; s < subSteps; ++s) {
    agent.feet += v * h;
    resolveSolids(agent, dense, &v);
  }
  agent.velocity = v;
}

bool World::resolveSolids(Agent& agent, std::uint32_t dense, glm::vec3* velocity) {
  bool moved = false;
  const AgentId id = agents_.idAtDense(dense);
  // A corner needs two pushes; a third settles what the second disturbed.
  for (int pass = 0; pass < 3; ++pass) {
    bool pushed = false;
    solidIndex_.query(sensingCapsule(agent).bounds(), [&](std::uint32_t item) {
      const auto contact = capsuleBoxPenetration(sensingCapsule(agent), solids_.atDense(item));
      if (!contact) return;
      if (pass == 0) newContacts_.push_back({id, solids_.idAtDense(item), contact->normal});
      if (contact->normal.y >= settings_.groundNormalY) agent.grounded = true;
      const float depth = contact->depth - kSkin;
      if (depth > 1e-6f) {
        agent.feet += contact->normal * depth;
        pushed = true;
      }
      if (velocity) {
        const float into = glm::dot(*velocity, contact->normal);
        if (into < 0.0f) *velocity -= into * contact->normal;
      }
    });
    moved = moved || pushed;
    if (!pushed) break;
  }
  return moved;
}

void World::separateAgents() {
  refreshAgentIndex();
  std::vector<std::uint32_t> pushed;
  for (std::uint32_t i = 0; i < agents_.size(); ++i) {
    Agent& a = agents_.atDense(i);
    if (!a.alive) continue;
    agentIndex_.query(a.capsule().bounds(), [&](std::uint32_t j) {
      if (j <= i) return;
      Agent& b = agents_.atDense(j);
      if (!b.alive) return;
      if (a.feet.y > b.feet.y + b.desc.height || b.feet.y > a.feet.y + a.desc.height) return;
      glm::vec3 apart(b.feet.x - a.feet.x, 0.0f, b.feet.z - a.feet.z);
      const float reach = a.desc.radius + b.desc.radius;
      const float distance = glm::length(apart);
      if (distance >= reach) return;
      // Agents on the same spot part along x, the same way on every run.
      apart = distance > 1e-5f ? apart / distance : glm::vec3(1.0f, 0.0f, 0.0f);
      const glm::vec3 half = apart * (0.5f * (reach - distance));
      a.feet -= half;
      b.feet += half;
      pushed.push_back(i);
      pushed.push_back(j);
    });
  }
  std::sort(pushed.begin(), pushed.end());
  pushed.erase(std::unique(pushed.begin(), pushed.end()), pushed.end());
  for (std::uint32_t i : pushed) resolveSolids(agents_.atDense(i), i, nullptr);
  agentsDirty_ = agentsDirty_ || !pushed.empty();
}

}  // namespace platform::kit
