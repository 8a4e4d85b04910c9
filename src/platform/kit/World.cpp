/*
 * Stores solids, agents, triggers and projectiles, and drives the fixed step over them. Changes to
 * the first three mark a dirty flag, and the matching refresh function rebuilds that spatial index
 * when it is next called with the flag set. Damage, whether dealt inside a step or between two, is
 * queued in pending_; the end of step() swaps that list into published_, where events() reads it.
 */
#include "platform/kit/World.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <utility>

namespace platform::kit {

namespace {

// False for infinities as well as NaN in any component.
bool isFinite(glm::vec3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

World::World(const WorldSettings& settings)
    : settings_(settings),
      solidIndex_(settings.cellSize),
      agentIndex_(settings.cellSize),
      triggerIndex_(settings.cellSize) {}

SolidId World::addSolid(const Aabb& box) {
  solidsDirty_ = true;
  // Sorts the corners on each axis, so they may come in any order: (2,0,0) and (0,1,1) become
  // (0,0,0) and (2,1,1).
  return solids_.insert({glm::min(box.min, box.max), glm::max(box.min, box.max)});
}

bool World::removeSolid(SolidId id) {
  const bool removed = solids_.remove(id);
  // The flag is combined with its old value, since a failed removal must not cancel a rebuild that
  // an earlier change still needs.
  solidsDirty_ = solidsDirty_ || removed;
  return removed;
}

const Aabb* World::findSolid(SolidId id) const {
  return solids_.find(id);
}

AgentId World::addAgent(const AgentDesc& desc) {
  Agent agent;
  agent.desc = desc;
  // The order matters, as each size is limited by those before it. With radius 0.3, a head radius
  // of 0.5 becomes 0.3, and a height of 1.0 is raised to 2 × (0.3 + 0.3) = 1.2.
  agent.desc.radius = std::max(desc.radius, 0.01f);
  agent.desc.headRadius = std::clamp(desc.headRadius, 0.0f, agent.desc.radius);
  agent.desc.height = std::max(desc.height, 2.0f * (agent.desc.radius + agent.desc.headRadius));
  agent.feet = isFinite(desc.feet) ? desc.feet : glm::vec3(0.0f);
  agent.desc.feet = agent.feet;
  agent.hitPoints = desc.maxHitPoints;
  // An agent created with no hit points starts out dead.
  agent.alive = desc.maxHitPoints > 0.0f;
  agentsDirty_ = true;
  return agents_.insert({agent, {}, {}});
}

bool World::removeAgent(AgentId id) {
  const bool removed = agents_.remove(id);
  agentsDirty_ = agentsDirty_ || removed;
  return removed;
}

// Handing out this pointer does not mark the agent index dirty, so a new position should go
// through setFeet.
Agent* World::findAgent(AgentId id) {
  AgentRecord* record = agents_.find(id);
  return record ? &record->agent : nullptr;
}

const Agent* World::findAgent(AgentId id) const {
  const AgentRecord* record = agents_.find(id);
  return record ? &record->agent : nullptr;
}

bool World::setFeet(AgentId id, glm::vec3 feet) {
  Agent* agent = findAgent(id);
  if (!agent || !isFinite(feet)) return false;
  agent->feet = feet;
  // Drops the old speed, so an agent teleported in mid-fall does not go on falling at that speed.
  agent->velocity = glm::vec3(0.0f);
  agentsDirty_ = true;
  return true;
}

TriggerId World::addTrigger(Trigger trigger) {
  triggersDirty_ = true;
  return triggers_.insert(std::move(trigger));
}

bool World::removeTrigger(TriggerId id) {
  const bool removed = triggers_.remove(id);
  triggersDirty_ = triggersDirty_ || removed;
  return removed;
}

bool World::reshapeTrigger(TriggerId id, Trigger trigger) {
  Trigger* kept = triggers_.find(id);
  if (!kept) return false;
  // The old `user` is kept whatever the caller passed, and must be copied before the move below
  // overwrites it. The id stays the same too, so recorded overlap pairs still match this trigger.
  trigger.user = kept->user;
  *kept = std::move(trigger);
  triggersDirty_ = true;
  return true;
}

const Trigger* World::findTrigger(TriggerId id) const {
  return triggers_.find(id);
}

// Projectiles have no spatial index, so no flag is set here or on removal.
ProjectileId World::addProjectile(const Projectile& projectile) {
  return projectiles_.insert(projectile);
}
bool World::removeProjectile(ProjectileId id) {
  return projectiles_.remove(id);
}
const Projectile* World::findProjectile(ProjectileId id) const {
  return projectiles_.find(id);
}

void World::step(float dt) {
  // A negative dt counts as 0; the phases still run and queued events are still handed out.
  dt = std::max(dt, 0.0f);
  moveAgents(dt);
  separateAgents();
  moveProjectiles(dt);
  updateTriggers();
  reportNewContacts();
  // After the swap pending_ holds the previous step's events, which are then cleared. A reference
  // kept from events() therefore shows the new step's content.
  std::swap(published_, pending_);
  pending_.clear();
}

float World::applyDamage(AgentId target, float amount, AgentId source, bool headshot) {
  Agent* agent = findAgent(target);
  // Written as a negated comparison so that a NaN amount is refused too.
  if (!agent || !agent->alive || !(amount > 0.0f)) return 0.0f;
  const float before = agent->hitPoints;
  // An invulnerable agent loses nothing, yet the hit is still queued as a DamageEvent. A hit of 50
  // on 30 hit points takes 30, while the event carries 50.
  const float taken = agent->invulnerable ? 0.0f : std::min(amount, before);
  agent->hitPoints -= taken;
  pending_.damage.push_back({target, source, amount, headshot, agent->hitPoints, before});
  if (agent->hitPoints <= 0.0f) {
    // Cleared at once, so a further hit in the same step returns early and queues no second death.
    agent->alive = false;
    pending_.deaths.push_back({target, source, headshot, agent->desc.faction});
  }
  return taken;
}

void World::applyRadiusDamage(glm::vec3 center, float radius, float amount, AgentId source) {
  // Also keeps the division by radius below from meeting 0.
  if (!(radius > 0.0f)) return;
  // applyDamage runs no query, so the scratch list stays as it is while we walk it.
  agentsInRadius(center, radius, true, radiusScratch_);
  const Agent* thrower = findAgent(source);
  for (const RadiusHit& hit : radiusScratch_) {
    // A blast of the player's side spares the player's team-mates (the thrower itself it does not).
    const Agent* caught = findAgent(hit.agent);
    // With a null or stale source there is no thrower to compare, so nobody is spared.
    if (thrower && caught && hit.agent != source && thrower->desc.faction == kPlayerFaction &&
        caught->desc.faction == kPlayerFaction)
      continue;
    // Falls off linearly: 100 at radius 4 deals 75 at distance 1. At the very edge it is 0, which
    // applyDamage refuses without an event.
    applyDamage(hit.agent, amount * (1.0f - hit.distance / radius), source);
  }
}

// Const, but it writes mutable members, and the three refreshes share boundsScratch_. Queries that
// reach them must not run on several threads at once.
void World::refreshSolidIndex() const {
  if (!solidsDirty_) return;
  boundsScratch_.clear();
  // Boxes are pushed in dense order, so an item number from the index is also the argument for
  // atDense.
  for (std::size_t i = 0; i < solids_.size(); ++i) boundsScratch_.push_back(solids_.atDense(i));
  solidIndex_.build(boundsScratch_);
  solidsDirty_ = false;
  // A resting agent remembers this count in settledOn, so a rebuild makes its remembered rest out
  // of date.
  ++solidsVersion_;
}

void World::refreshAgentIndex() const {
  if (!agentsDirty_) return;
  boundsScratch_.clear();
  for (std::size_t i = 0; i < agents_.size(); ++i)
    boundsScratch_.push_back(agents_.atDense(i).agent.capsule().bounds());
  // The index holds the capsules' bounding boxes, so a hit in it is a candidate that still needs
  // an exact test.
  agentIndex_.build(boundsScratch_);
  agentsDirty_ = false;
}

void World::refreshTriggerIndex() const {
  if (!triggersDirty_) return;
  boundsScratch_.clear();
  for (std::size_t i = 0; i < triggers_.size(); ++i) boundsScratch_.push_back(triggers_.atDense(i).bounds());
  triggerIndex_.build(boundsScratch_);
  triggersDirty_ = false;
}

}  // namespace platform::kit
