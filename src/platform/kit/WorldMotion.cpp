#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/kit/World.h"

namespace platform::kit {

namespace {

// Contacts are sensed this far beyond the capsule so that an agent resting on a floor or walking along
// a wall keeps one steady contact instead of touching and parting every other step.
constexpr float kSkin = 0.01f;
// How far beyond the sensing capsule resolveSolids looks for solids its pushes may reach.
constexpr float kGatherMargin = 0.2f;

VerticalCapsule sensingCapsule(const Agent& agent) {
  return {agent.feet - glm::vec3(0.0f, kSkin, 0.0f), agent.desc.radius + kSkin,
          agent.desc.height + 2.0f * kSkin};
}

}  // namespace

void World::moveAgents(float dt) {
  refreshSolidIndex();
  for (std::uint32_t i = 0; i < agents_.size(); ++i) {
    AgentRecord& record = agents_.atDense(i);
    record.touchingBefore = record.touching;
    record.touching.count = 0;
    moveAgent(record, dt);
  }
  agentsDirty_ = true;
}

void World::moveAgent(AgentRecord& record, float dt) {
  Agent& agent = record.agent;
  const glm::vec3 d = agent.desiredVelocity;
  if (!std::isfinite(d.x) || !std::isfinite(d.y) || !std::isfinite(d.z))
    agent.desiredVelocity = glm::vec3(0.0f);
  glm::vec3 v(agent.desiredVelocity.x, agent.velocity.y, agent.desiredVelocity.z);
  if (agent.desc.gravityScale == 0.0f) {
    v.y = agent.desiredVelocity.y;
  } else if (agent.grounded) {
    // Standing needs no fall: the sensing skin keeps the floor contact without sinking into it each step.
    v.y = std::max(agent.desiredVelocity.y, 0.0f);
  } else {
    v.y = std::max(v.y - settings_.gravity * agent.desc.gravityScale * dt, -settings_.maxFallSpeed);
  }
  // Moving at most half a radius per sub-step keeps the capsule's axis outside every solid, so the
  // push-out always leaves by the side it came from.
  // Faster than the sub-steps allow (a bad input, not a game speed) is slowed to what they allow.
  const float reach = 0.5f * agent.desc.radius * static_cast<float>(settings_.maxSubSteps);
  const float travel = glm::length(v) * dt;
  if (travel > reach) v *= reach / travel;
  if (v == glm::vec3(0.0f) && record.settled && agent.feet == record.settledFeet &&
      record.settledOn == solidsVersion_) {
    record.touching = record.touchingBefore;  // grounded stays as it was
    agent.velocity = v;
    return;
  }
  const int subSteps =
      std::max(1, static_cast<int>(std::ceil(std::min(travel, reach) / (0.5f * agent.desc.radius))));
  const float h = dt / static_cast<float>(subSteps);
  agent.grounded = false;
  bool pushed = false;
  for (int s = 0; s < subSteps; ++s) {
    agent.feet += v * h;
    pushed = resolveSolids(record, &v) || pushed;
  }
  agent.velocity = v;
  record.settled = v == glm::vec3(0.0f) && !pushed;
  record.settledFeet = agent.feet;
  record.settledOn = solidsVersion_;
}

bool World::resolveSolids(AgentRecord& record, glm::vec3* velocity) {
  Agent& agent = record.agent;
  // One broad-phase query serves every pass; the margin covers how far the passes push.
  candidates_.clear();
  solidIndex_.query(sensingCapsule(agent).bounds().expanded(kGatherMargin),
                    [&](std::uint32_t item) { candidates_.push_back(item); });
  // A corner needs two pushes; a third settles what the second disturbed.
  bool pushedAny = false;
  for (int pass = 0; pass < 3; ++pass) {
    bool pushed = false;
    for (std::uint32_t item : candidates_) {
      const auto contact = capsuleBoxPenetration(sensingCapsule(agent), solids_.atDense(item));
      if (!contact) continue;
      if (pass == 0) record.touching.add(solids_.idAtDense(item), contact->normal);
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
    }
    pushedAny = pushedAny || pushed;
    if (!pushed) break;
  }
  return pushedAny;
}

void World::separateAgents() {
  refreshAgentIndex();
  std::vector<std::uint32_t>& pushed = pushedScratch_;
  pushed.clear();
  for (std::uint32_t i = 0; i < agents_.size(); ++i) {
    Agent& a = agents_.atDense(i).agent;
    if (!a.alive) continue;
    agentIndex_.query(a.capsule().bounds(), [&](std::uint32_t j) {
      if (j <= i) return;
      Agent& b = agents_.atDense(j).agent;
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
  for (std::uint32_t i : pushed) {
    agents_.atDense(i).settled = false;
    resolveSolids(agents_.atDense(i), nullptr);
  }
  agentsDirty_ = agentsDirty_ || !pushed.empty();
}

}  // namespace platform::kit
