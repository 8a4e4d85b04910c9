/*
 * Joins the simulated world to the game objects: an agent, solid or trigger added through it gets
 * a table entry, under its id's key, naming the object it stands for. fixedStep() is the main
 * path: object moves go into the world, the world steps, agent positions come back, then contacts,
 * hits and deaths are handed to objects and listeners. Entries are erased late, so events about
 * something just removed can still find its object. The service also keeps the lists of companions
 * and enemies and loads the weapons table.
 */
#include "platform/kit/ShooterKit.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/assets/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kit/KitNpc.h"
#include "platform/kit/KitPlayer.h"
#include "platform/kit/KitTrigger.h"
#include "platform/trace/Trace.h"

namespace platform::kit {

ShooterKit::ShooterKit(Engine& engine) : engine_(engine), random_(engine.random()) {}

// Reads the file on first use and keeps the table. A file that cannot be read becomes empty text
// for the parser. KitWeapon holds on to the pointer it finds here, so the table must stay in
// place.
const WeaponTable& ShooterKit::weapons() {
  if (!weapons_) {
    const auto text = engine_.assets().readText("Weapons.json");
    weapons_ = WeaponTable::fromJson(text ? *text : std::string_view{});
  }
  return *weapons_;
}

AgentId ShooterKit::addBody(GameObject& object, KitBody& body, const AgentDesc& desc) {
  const AgentId id = world_.addAgent(desc);
  bodies_[id.key()] = {object.shared_from_this(), &body, nullptr, desc.feet};
  return id;
}

void ShooterKit::removeBody(AgentId id) {
  // Returns when the world does not remove the agent, so a second removal does not queue the key
  // twice.
  if (!world_.removeAgent(id)) return;
  retire(bodies_, id.key());
}

SolidId ShooterKit::addSolid(GameObject& object, const Aabb& box) {
  const SolidId id = world_.addSolid(box);
  solids_[id.key()] = {object.shared_from_this(), nullptr};
  return id;
}

void ShooterKit::removeSolid(SolidId id) {
  if (world_.removeSolid(id)) retire(solids_, id.key());
}

TriggerId ShooterKit::addTrigger(KitTrigger& owner, Trigger trigger) {
  const TriggerId id = world_.addTrigger(std::move(trigger));
  triggers_[id.key()] = {owner.gameObject().shared_from_this(), nullptr, &owner, {}};
  return id;
}

void ShooterKit::place(AgentId id, glm::vec3 feet) {
  if (!world_.setFeet(id, feet)) return;
  const auto found = bodies_.find(id.key());
  if (found == bodies_.end() || !found->second.body) return;
  if (GameObject* object = found->second.object.get()) object->transform().setPosition(feet);
  // Noted so that followObjects() does not take this move for one made by the object.
  found->second.placed = feet;
}

void ShooterKit::removeTrigger(TriggerId id) {
  if (world_.removeTrigger(id)) retire(triggers_, id.key());
}

GameObject* ShooterKit::find(const Table& table, std::uint64_t key) {
  const auto found = table.find(key);
  if (found == table.end()) return nullptr;
  return found->second.object.live();
}

KitBody* ShooterKit::bodyOf(AgentId id) const {
  const auto found = bodies_.find(id.key());
  return found == bodies_.end() ? nullptr : found->second.body;
}

// The component pointers go at once, since the component may not outlive its removal, but the
// object reference stays for events still to be handed out. sweepRetired() erases the entry later.
void ShooterKit::retire(Table& table, std::uint64_t key) {
  if (auto found = table.find(key); found != table.end()) {
    found->second.body = nullptr;
    found->second.trigger = nullptr;
  }
  retiring_.emplace_back(&table, key);
}

void ShooterKit::enlist(KitNpc& npc) {
  auto& list = npc.faction == kPlayerFaction ? companions_ : enemies_;
  if (std::find(list.begin(), list.end(), &npc) != list.end()) return;
  list.push_back(&npc);
  // Counts enemies per faction: two of faction 2 make the count 2, and discharge() drops the entry
  // when the second leaves.
  if (&list == &enemies_) ++enemyFactions_[npc.faction];
}

void ShooterKit::discharge(KitNpc& npc) {
  std::erase(companions_, &npc);
  const auto before = enemies_.size();
  std::erase(enemies_, &npc);
  if (enemies_.size() == before) return;
  // Relies on npc.faction being what it was at enlist(); otherwise another faction's count drops.
  if (auto count = enemyFactions_.find(npc.faction); count != enemyFactions_.end() && --count->second == 0)
    enemyFactions_.erase(count);
  events_.leftRegistry.emit(&npc.gameObject());
}

void ShooterKit::setGodMode(bool on) {
  godMode_ = on;
  if (Agent* agent = player_ ? world_.findAgent(player_->agentId()) : nullptr) agent->invulnerable = on;
}

float ShooterKit::damage(AgentId target, float amount, AgentId source, bool headshot) {
  return world_.applyDamage(target, amount, source, headshot);
}

// The order matters: object moves must enter before the world steps, or mirrorBodies() would
// overwrite them, and contacts and damage are reported once the objects stand where their agents
// are. Sweeping last keeps retired entries findable during the reports.
void ShooterKit::fixedStep() {
  followObjects();
  world_.step(kStep);
  mirrorBodies();
  reportContacts();
  reportDamage();
  sweepRetired();
}

// Below this a difference is the rounding of the object's own parent chain, not a move.
constexpr float kMovedFarther = 1e-3f;

void ShooterKit::followObjects() {
  for (auto& [key, entry] : bodies_) {
    GameObject* object = entry.body ? entry.object.get() : nullptr;
    if (!object) continue;
    const glm::vec3 at = object->transform().position();
    // An object 0.0005 from placed counts as unmoved; one 0.5 away, moved by other code since the
    // last step, takes its agent along.
    if (glm::distance(at, entry.placed) <= kMovedFarther) continue;
    world_.setFeet(AgentId::fromKey(key), at);
    entry.placed = at;
  }
  for (auto& [key, entry] : triggers_)
    if (entry.trigger && entry.object.get()) entry.trigger->follow(world_);
}

void ShooterKit::mirrorBodies() {
  for (auto& [key, entry] : bodies_) {
    if (!entry.body) continue;
    const Agent* agent = world_.findAgent(AgentId::fromKey(key));
    GameObject* object = entry.object.get();
    if (!agent || !object) continue;
    // A root object standing where its agent stands needs no move (which would recompute its subtree).
    if (object->parent() || object->transform().localPosition() != agent->feet)
      object->transform().setPosition(agent->feet);
    entry.placed = agent->feet;
    entry.body->mirror(*agent);
  }
}

void ShooterKit::reportContacts() {
  const WorldEvents& events = world_.events();
  for (const TriggerEvent& event : events.triggers) {
    // Looked up afresh for each event, because an earlier handler may have removed or destroyed
    // either side.
    GameObject* agent = find(bodies_, event.agent.key());
    GameObject* trigger = find(triggers_, event.trigger.key());
    if (!agent || !trigger) continue;
    switch (event.phase) {
      case TriggerEvent::Phase::Enter:
        engine_.reportTriggerEnter(*trigger, *agent);
        engine_.reportTriggerEnter(*agent, *trigger);
        break;
      case TriggerEvent::Phase::Stay:
        engine_.reportTriggerStay(*trigger, *agent);
        engine_.reportTriggerStay(*agent, *trigger);
        break;
      case TriggerEvent::Phase::Exit:
        engine_.reportTriggerExit(*trigger, *agent);
        engine_.reportTriggerExit(*agent, *trigger);
        break;
    }
  }
  for (const CollisionEvent& event : events.collisions) {
    GameObject* agent = find(bodies_, event.agent.key());
    GameObject* solid = find(solids_, event.solid.key());
    if (!agent || !solid) continue;
    engine_.reportCollisionEnter(*agent, *solid);
    engine_.reportCollisionEnter(*solid, *agent);
  }
}

void ShooterKit::reportDamage() {
  // Copies: handlers may add agents and damage others, which queues into the next hand-out only.
  const WorldEvents events = world_.events();
  for (const DamageEvent& hit : events.damage) {
    GameObject* target = objectOf(hit.target);
    if (!target) continue;
    events_.hit.emit(KitHit{target, objectOf(hit.source), hit.amount, hit.hitPointsBefore, hit.headshot});
    // Asked for after the event: a hit handler may have removed the body, and bodyOf() then
    // answers null.
    if (KitBody* body = bodyOf(hit.target)) body->bodyHit(hit);
  }
  for (const DeathEvent& death : events.deaths) {
    // Taken before the body reacts: a body that leaves no ragdoll marks its object for destruction,
    // which then reads as absent here though it lives until the frame's sweep.
    GameObject* agent = objectOf(death.agent);
    if (!agent) continue;
    GameObject* killer = objectOf(death.killer);
    // Settled before bodyDied(), which may drop the agent id compared here.
    const bool player = player_ && player_->agentId() == death.agent;
    engine_.trace().emit("kit", agent->name() + " died" +
                                    (killer ? ", killed by " + killer->name() : std::string()) +
                                    (death.headshot ? " (headshot)" : ""));
    if (KitBody* body = bodyOf(death.agent)) body->bodyDied(death);
    events_.died.emitFor(agent, KitDeath{agent, killer, death.headshot, death.faction});
    if (player) events_.playerDied.emit(agent);
  }
}

void ShooterKit::sweepRetired() {
  // Erasing takes two rounds: a key queued between steps 5 and 6 moves to retired_ at the end of
  // step 6 and is erased at the end of step 7. An entry filled with a body again in the meantime
  // is kept.
  for (const auto& [table, key] : retired_) {
    const auto found = table->find(key);
    if (found != table->end() && !found->second.body) table->erase(found);
  }
  retired_ = std::exchange(retiring_, {});
}

}  // namespace platform::kit
