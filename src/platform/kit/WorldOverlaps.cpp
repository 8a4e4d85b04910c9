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
  return glm::dot(gap, gap) <= reach * reach;
}

// Both lists are sorted, so one merge walk tells entered (only new), stayed (both) and left (only old).
void World::updateTriggers() {
  refreshTriggerIndex();
  newOverlaps_.clear();
  for (std::size_t i = 0; i < agents_.size(); ++i) {
    const Agent& agent = agents_.atDense(i);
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
    if (n == newOverlaps_.size() || (o < overlaps_.size() && overlaps_[o] < newOverlaps_[n])) {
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

void World::reportNewContacts() {
  std::sort(newContacts_.begin(), newContacts_.end(), [](const Contact& a, const Contact& b) {
    return a.agent.key() != b.agent.key() ? a.agent < b.agent : a.solid < b.solid;
  });
  newContacts_.erase(std::unique(newContacts_.begin(), newContacts_.end(),
                                 [](const Contact& a, const Contact& b) {
                                   return a.agent == b.agent && a.solid == b.solid;
                                 }),
                     newContacts_.end());
  std::size_t o = 0;
  for (const Contact& contact : newContacts_) {
    const auto before = [&](const Contact& old) {
      return old.agent.key() != contact.agent.key() ? old.agent < contact.agent : old.solid < contact.solid;
    };
    while (o < contacts_.size() && before(contacts_[o])) ++o;
    const bool known = o < contacts_.size() && contacts_[o].agent == contact.agent && contacts_[o].solid == contact.solid;
    if (!known) pending_.collisions.push_back({contact.agent, contact.solid, contact.normal});
  }
  std::swap(contacts_, newContacts_);
}

}  // namespace platform::kit
