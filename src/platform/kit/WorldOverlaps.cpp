/*
 * Turns the places agents hold now into trigger and collision events. updateTriggers collects the
 * current agent-trigger pairs, merges them with the pairs kept from its last call and queues the
 * difference in pending_.triggers. reportNewContacts compares each agent's touching set with
 * touchingBefore, both of which moveAgents refills, so it belongs after the move.
 */
#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/kit/World.h"

namespace platform::kit {

bool World::agentInTrigger(const Agent& agent, const Trigger& trigger) const {
  const VerticalCapsule capsule = agent.capsule();
  if (trigger.shape == Trigger::Shape::Box) return capsuleBoxPenetration(capsule, trigger.box).has_value();
  const glm::vec3 axis = closestOnSegment(capsule, trigger.center);
  const float reach = trigger.radius + capsule.radius;
  const glm::vec3 gap = axis - trigger.center;
  // Squares are compared, which spares a root, and exact touch counts: radii 2 and 0.5 reach 2.5,
  // so a gap of 2.5 gives 6.25 <= 6.25.
  return glm::dot(gap, gap) <= reach * reach;
}

// Both lists are sorted, so one merge walk tells entered (only new), stayed (both) and left (only old).
void World::updateTriggers() {
  refreshTriggerIndex();
  newOverlaps_.clear();
  for (std::size_t i = 0; i < agents_.size() && triggers_.size() > 0; ++i) {
    const Agent& agent = agents_.atDense(i).agent;
    triggerIndex_.query(agent.capsule().bounds(), [&](std::uint32_t item) {
      if (agentInTrigger(agent, triggers_.atDense(item))) {
        const Trigger& trigger = triggers_.atDense(item);
        newOverlaps_.push_back({agents_.idAtDense(i), triggers_.idAtDense(item), trigger.tag});
      }
    });
  }
  std::sort(newOverlaps_.begin(), newOverlaps_.end());
  std::size_t o = 0;
  std::size_t n = 0;
  while (o < overlaps_.size() || n < newOverlaps_.size()) {
    // Old pairs A, B against new pairs B, C give Exit A, Stay B, Enter C. Testing n against the
    // size first keeps newOverlaps_[n] from being read past its end.
    if (n == newOverlaps_.size() || (o < overlaps_.size() && overlaps_[o] < newOverlaps_[n])) {
      // The ids and tag come from the stored pair, so an Exit needs no lookup of an agent or
      // trigger that may be gone.
      const AgentTriggerPair& gone = overlaps_[o++];
      pending_.triggers.push_back({TriggerEvent::Phase::Exit, gone.agent, gone.trigger, gone.tag});
      continue;
    }
    const AgentTriggerPair& now = newOverlaps_[n++];
    const bool stayed = o < overlaps_.size() && overlaps_[o].samePair(now);
    if (stayed) ++o;
    const auto phase = stayed ? TriggerEvent::Phase::Stay : TriggerEvent::Phase::Enter;
    pending_.triggers.push_back({phase, now.agent, now.trigger, now.tag});
  }
  std::swap(overlaps_, newOverlaps_);
}

void World::TouchSet::add(SolidId solid, glm::vec3 normal) {
  // A solid met again keeps its first normal, and once kMax solids are held further ones are
  // dropped.
  if (count == kMax || has(solid)) return;
  solids[count] = solid;
  normals[count] = normal;
  ++count;
}

bool World::TouchSet::has(SolidId solid) const {
  return std::find(solids.begin(), solids.begin() + count, solid) != solids.begin() + count;
}

void World::reportNewContacts() {
  for (std::size_t i = 0; i < agents_.size(); ++i) {
    const AgentRecord& record = agents_.atDense(i);
    for (int c = 0; c < record.touching.count; ++c) {
      if (record.touchingBefore.has(record.touching.solids[c])) continue;
      pending_.collisions.push_back(
          {agents_.idAtDense(i), record.touching.solids[c], record.touching.normals[c]});
    }
  }
}

}  // namespace platform::kit
