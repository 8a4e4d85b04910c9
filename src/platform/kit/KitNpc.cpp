/*
 * Runs a computer-controlled fighter as an agent of the kit's world. Enabling enters it with the
 * hit points of the KitNpcDamage beside it; a physics step then reconciles hit points, chooses a
 * target when due, and fights or roams. Those two set the agent's desiredVelocity and turn yaw_,
 * which face() finally applies to the object. A target can be known without being seen: target_
 * holds whom, engaged says whether it is in sight, and shooting needs both. Death gives up the
 * agent before the body is left lying or replaced.
 */
#include "platform/kit/KitNpc.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kit/KitFootstep.h"
#include "platform/kit/KitPlayer.h"
#include "platform/kit/KitRefs.h"
#include "platform/kit/ShooterKit.h"
#include "platform/kit/WeaponFire.h"
#include "platform/log/DebugLog.h"
#include "platform/render/Animator.h"

namespace platform::kit {

namespace {

constexpr float kArrival = 0.6f;  // m from a waypoint that counts as reached

// Measured from +z towards +x, so (0, 0, 1) gives 0 and (1, 0, 0) gives 90; height is ignored.
float flatYawOf(glm::vec3 direction) {
  return glm::degrees(std::atan2(direction.x, direction.z));
}

/// Signed difference b − a folded into (−180, 180].
float angleBetween(float a, float b) {
  // From 170 to -170 the raw difference is -340, which folds to 20: the short way round.
  return std::remainder(b - a, 360.0f);
}

}  // namespace

void KitNpc::reflect(TypeBuilder<KitNpc>& type) {
  type.field("faction", &KitNpc::faction)
      .field("attackDamage", &KitNpc::attackDamage)
      .field("accuracy", &KitNpc::accuracy)
      .field("sightRange", &KitNpc::sightRange)
      .field("viewCone", &KitNpc::viewCone)
      .field("fireInterval", &KitNpc::fireInterval)
      .field("moveSpeed", &KitNpc::moveSpeed)
      .field("turnSpeed", &KitNpc::turnSpeed)
      .field("attackRange", &KitNpc::attackRange)
      .field("hunt", &KitNpc::hunt)
      .field("standWatch", &KitNpc::standWatch)
      .field("patrol", &KitNpc::patrol)
      .field("waypointGroup", &KitNpc::waypointGroup)
      .field("follow", &KitNpc::follow)
      .field("followDistance", &KitNpc::followDistance)
      .field("waypoint", &KitNpc::waypoint)
      .field("engaged", &KitNpc::engaged)
      .field("shotsFired", &KitNpc::shotsFired)
      .operation("ClearBody", &KitNpc::ClearBody);
}

void KitNpc::onEnable() {
  wakeUp();
  damage_ = refTo(gameObject().getComponent<KitNpcDamage>());
  if (!damage_) {
    DebugLog::error("KitNpc on '" + gameObject().path() +
                    "': no KitNpcDamage on the object; it stays out of the fight");
    // agent_ stays null here, so fixedUpdate finds no agent and onDisable has nothing to remove.
    return;
  }
  readWaypoints();
  ShooterKit& kit = this->kit();
  AgentDesc desc;
  desc.feet = transform().position();
  KitNpcDamage& hurt = *damage_;
  // An unset maximum is taken from the current value: 40 hit points with maximum 0 give 40, and 0
  // with 0 gives 1.
  if (hurt.maxHitPoints <= 0.0f) hurt.maxHitPoints = std::max(1.0f, hurt.hitPoints);
  // A body that comes back after death starts full; one disabled while merely wounded keeps its
  // wounds.
  if (hurt.dead || hurt.hitPoints <= 0.0f) hurt.hitPoints = hurt.maxHitPoints;
  desc.maxHitPoints = hurt.maxHitPoints;
  desc.faction = faction;
  agent_ = kit.addBody(gameObject(), *this, desc);
  if (Agent* agent = kit.world().findAgent(agent_))
    agent->hitPoints = std::min(hurt.hitPoints, hurt.maxHitPoints);
  hurt.dead = false;
  // Matches the field, so the first step does not mistake the starting value for an outside
  // change.
  mirrored_ = hurt.hitPoints;
  yaw_ = transform().eulerAngles().y;
  target_ = {};
  engaged = false;
  cooldown_ = fireInterval;
  // A random first delay spreads the thinking of NPCs enabled together over different steps.
  thinkLeft_ = kit.random().range(0.0f, kThinkInterval);
  announced_ = false;
  kit.enlist(*this);
}

void KitNpc::onDisable() {
  // Null after bodyDied, which has already left the registry and the world, or when onEnable
  // stopped early.
  if (agent_.isNull()) return;
  ShooterKit& kit = this->kit();
  kit.discharge(*this);
  kit.removeBody(agent_);
  agent_ = {};
}

void KitNpc::readWaypoints() {
  waypoints_.clear();
  if (GameObject* group = waypointGroup.get())
    for (const auto& child : group->children()) waypoints_.push_back(child->transform().position());
  if (patrol && waypoints_.empty())
    DebugLog::error("KitNpc on '" + gameObject().path() + "': patrol has no waypoints (" +
                    (waypointGroup ? "the group has no children" : "no waypointGroup") +
                    "); it stands watch");
  // The index may come from scene data or an earlier, longer group: 5 with three waypoints becomes
  // 2.
  if (!waypoints_.empty()) waypoint = std::clamp(waypoint, 0, static_cast<int>(waypoints_.size()) - 1);
}

ShooterKit& KitNpc::kit() const {
  // Cached: a service lookup hashes a type, and NPCs ask many times a step.
  if (!kit_) kit_ = &engine().service<ShooterKit>();
  return *kit_;
}

void KitNpc::placeAt(glm::vec3 feet) {
  transform().setPosition(feet);
  kit().place(agent_, feet);
}

bool KitNpc::alive() const {
  const Agent* agent = kit().world().findAgent(agent_);
  return agent && agent->alive;
}

bool KitNpc::hostile(const Agent& other) const {
  return other.alive && other.desc.faction != faction;
}

void KitNpc::assignTarget(AgentId target) {
  // A target it merely knows of may be replaced; one it is engaged with may not.
  if (!target_.isNull() && engaged) return;
  target_ = target;
}

void KitNpc::fixedUpdate() {
  ShooterKit& kit = this->kit();
  Agent* self = kit.world().findAgent(agent_);
  if (!self || !self->alive) return;
  if (!announced_) {
    announced_ = true;
    kit.events().agentStarted.emit(&gameObject());
  }
  if (KitNpcDamage* hurt = damage_.get()) {
    // mirrored_ is the value last copied from the agent, so a difference means something else
    // wrote the field, and that value goes to the agent. Without the check, the two copies could
    // not tell which one is newer.
    if (hurt->hitPoints != mirrored_)
      self->hitPoints = std::clamp(hurt->hitPoints, 0.0f, self->desc.maxHitPoints);
    self->invulnerable = hurt->invulnerable;
  }
  if (!kit.aiEnabled()) {
    // Clears the last order, which would otherwise stay in the agent while the AI is off.
    self->desiredVelocity = {};
    return;
  }
  cooldown_ -= ShooterKit::kStep;
  thinkLeft_ -= ShooterKit::kStep;
  if (thinkLeft_ <= 0.0f) {
    // Adding instead of assigning carries the overshoot into the next interval, so the average
    // rate holds.
    thinkLeft_ += kThinkInterval;
    think(*self);
  }
  // Looked up after think, which may have replaced or cleared target_.
  const Agent* target = kit.world().findAgent(target_);
  if (target && target->alive)
    fight(*self, *target);
  else
    roam(*self);
  face();
}

void KitNpc::face() {
  // A root object's rotation is its own: the same one again would only make its subtree recompute.
  const glm::quat facing(glm::radians(glm::vec3(0.0f, yaw_, 0.0f)));
  if (!gameObject().parent() && transform().localRotation() == facing) return;
  transform().setEulerAngles({0.0f, yaw_, 0.0f});
}

void KitNpc::think(const Agent& self) {
  World& world = kit().world();
  const Agent* current = world.findAgent(target_);
  const bool stillThere = current && hostile(*current);
  // The cone is left out for a target already held, so a shooter behind the NPC, set by bodyHit,
  // can be engaged if it is in range and in line of sight.
  if (stillThere && glm::distance(self.headCenter(), current->chest()) <= sightRange &&
      world.canSee(agent_, target_)) {
    engaged = true;
    return;
  }
  // On success findTarget has replaced target_; on failure it leaves the old one for the hunt
  // check below.
  engaged = findTarget(self);
  if (engaged) return;
  if (stillThere && hunt) return;  // a hunter keeps after what it lost sight of
  target_ = {};
  const KitPlayer* player = kit().player();
  const Agent* prey = player ? world.findAgent(player->agentId()) : nullptr;
  // The hunter gets the player as target without seeing it; engaged stays false, so fight closes
  // in but does not shoot.
  if (hunt && prey && hostile(*prey)) target_ = player->agentId();
}

bool KitNpc::findTarget(const Agent& self) {
  // Candidates come from the kit's lists, not a radius query: a sight range spans many broad-phase
  // cells while an enemy has few foes (the player and companions), so this stays linear overall.
  ShooterKit& kit = this->kit();
  World& world = kit.world();
  // The buffer keeps its capacity between calls and is shared by NPCs on the same thread, so its
  // contents mean nothing after this call.
  static thread_local std::vector<RadiusHit> seen;
  seen.clear();
  const glm::vec3 eye = self.headCenter();
  const auto consider = [&](AgentId id) {
    const Agent* other = world.findAgent(id);
    if (id == agent_ || !other || !hostile(*other)) return;
    const glm::vec3 to = other->chest() - eye;
    const float distance = glm::length(to);
    // viewCone is the full angle: 120 allows 60 degrees to either side. Only the horizontal angle
    // counts.
    if (distance > sightRange || std::abs(angleBetween(yaw_, flatYawOf(to))) > 0.5f * viewCone) return;
    seen.push_back({id, distance});
  };
  if (const KitPlayer* player = kit.player()) consider(player->agentId());
  for (const KitNpc* npc : kit.companions()) consider(npc->agentId());
  // The enemy list is skipped when it holds no one this faction would fight.
  if (!kit.allEnemiesOfFaction(faction))
    for (const KitNpc* npc : kit.enemies()) consider(npc->agentId());
  std::sort(seen.begin(), seen.end(), [](const RadiusHit& a, const RadiusHit& b) {
    // Equal distances fall back to the handle, so the choice does not depend on the order of the
    // lists.
    return a.distance != b.distance ? a.distance < b.distance : a.agent < b.agent;
  });
  for (const RadiusHit& candidate : seen) {
    // Line of sight is tested last and nearest first, so the search ends at the first visible
    // candidate.
    if (!world.canSee(agent_, candidate.agent)) continue;
    target_ = candidate.agent;
    return true;
  }
  return false;
}

void KitNpc::fight(Agent& self, const Agent& target) {
  const glm::vec3 to = target.chest() - self.headCenter();
  turnTowards(to);
  const float distance = glm::length(to);
  // A hunter's approach takes precedence over following. Otherwise keepUp sets the velocity when
  // the leader is too far away, and the NPC stands still when it returns false.
  if (hunt && (!engaged || distance > attackRange))
    moveTowards(self, target.feet);
  else if (!keepUp(self))
    self.desiredVelocity = {};
  if (engaged && !kit().npcsHoldFire() && cooldown_ <= 0.0f && distance <= sightRange &&
      std::abs(angleBetween(yaw_, flatYawOf(to))) <= kAimTolerance)
    shoot(self, target);
}

void KitNpc::roam(Agent& self) {
  engaged = false;
  self.desiredVelocity = {};
  if (follow) {
    // The result can be ignored: the velocity is already zero if there is no need to walk.
    keepUp(self);
    return;
  }
  if (!patrol || waypoints_.empty()) return;
  const glm::vec3 goal = waypoints_[static_cast<std::size_t>(waypoint)];
  const glm::vec3 gap = goal - self.feet;
  // Distance is horizontal, so a waypoint above or below the feet can still be reached. After the
  // last index the count wraps to 0.
  if (std::sqrt(gap.x * gap.x + gap.z * gap.z) <= kArrival) {
    waypoint = (waypoint + 1) % static_cast<int>(waypoints_.size());
    return;
  }
  moveTowards(self, goal);
}

bool KitNpc::keepUp(Agent& self) {
  const GameObject* leader = follow.get();
  if (!leader) return false;
  const glm::vec3 at = leader->transform().position();
  const glm::vec3 gap = at - self.feet;
  // Returning false leaves desiredVelocity untouched; the caller decides what standing means.
  if (std::sqrt(gap.x * gap.x + gap.z * gap.z) <= followDistance) return false;
  moveTowards(self, at);
  return true;
}

void KitNpc::moveTowards(Agent& self, glm::vec3 point) {
  glm::vec3 flat(point.x - self.feet.x, 0.0f, point.z - self.feet.z);
  const float length = glm::length(flat);
  // Practically on the spot: dividing by this length would give a wild or undefined direction.
  if (length < 1e-3f) {
    self.desiredVelocity = {};
    return;
  }
  flat /= length;
  self.desiredVelocity = flat * moveSpeed;
  // While engaged the body faces its target, not its path, so it can walk sideways or backwards
  // and still aim.
  if (!engaged) turnTowards(flat);
}

void KitNpc::turnTowards(glm::vec3 direction) {
  if (direction.x == 0.0f && direction.z == 0.0f) return;
  const float wanted = angleBetween(yaw_, flatYawOf(direction));
  // The turn is capped per step: at 270 degrees a second a quarter turn takes about a third of a
  // second.
  const float most = turnSpeed * ShooterKit::kStep;
  yaw_ = std::remainder(yaw_ + std::clamp(wanted, -most, most), 360.0f);
}

void KitNpc::shoot(const Agent& self, const Agent& target) {
  ShooterKit& kit = this->kit();
  // Set afresh rather than added to, because cooldown_ keeps falling below zero while there is
  // nothing to shoot at; the backlog must not become a burst.
  cooldown_ = fireInterval;
  ++shotsFired;
  // Accuracy 0.8 leaves 0.2 × 10 = 2 degrees of spread.
  const float spread = (1.0f - std::clamp(accuracy, 0.0f, 1.0f)) * kMaxSpread;
  const glm::vec3 direction = scatter(target.chest() - self.headCenter(), spread, kit.random());
  RayFilter filter;
  filter.ignore = agent_;
  const auto hit = kit.world().raycast(self.headCenter(), direction, sightRange, filter);
  // The first thing the ray meets decides: a solid stops the shot, and an agent of the same
  // faction blocks it unhurt. Damage goes to whoever was met, who need not be the chosen target.
  if (!hit || hit->agent.isNull()) return;
  const Agent* victim = kit.world().findAgent(hit->agent);
  if (victim && hostile(*victim)) kit.damage(hit->agent, attackDamage, agent_, hit->zone == HitZone::Head);
}

void KitNpc::mirror(const Agent& agent) {
  if (KitNpcDamage* hurt = damage_.get()) {
    hurt->hitPoints = agent.hitPoints;
    // Remembering the copied value keeps the next fixedUpdate from reading it as an outside
    // change.
    mirrored_ = hurt->hitPoints;
  }
}

void KitNpc::bodyHit(const DamageEvent& hit) {
  if (KitNpcDamage* hurt = damage_.get()) {
    ++hurt->hitsTaken;
    hurt->lastHitHeadshot = hit.headshot;
  }
  const Agent* shooter = kit().world().findAgent(hit.source);
  // The shooter may have left the world since firing, so it is looked up first. An NPC already
  // engaged keeps its opponent.
  if (shooter && hostile(*shooter) && !engaged) target_ = hit.source;
}

void KitNpc::bodyDied(const DeathEvent&) {
  ShooterKit& kit = this->kit();
  KitNpcDamage* hurt = damage_.get();
  if (hurt) {
    hurt->dead = true;
    hurt->hitPoints = 0.0f;
  }
  engaged = false;
  const glm::vec3 where = transform().position();
  kit.discharge(*this);
  kit.removeBody(agent_);
  // Cleared so that onDisable, when the object is later destroyed or pooled, does not remove the
  // agent a second time.
  agent_ = {};
  if (!hurt || hurt->ragdollDeath) {
    lieStill();
    // A negative bodyStay schedules nothing, and the body stays until something else clears it.
    if (hurt && hurt->bodyStay >= 0.0f) invoke("ClearBody", hurt->bodyStay);
    return;
  }
  // Copied, like the position above, before destroy, so neither is read from the destroyed object.
  const std::string body = hurt->bodyPrefab;
  engine().destroy(gameObject());
  if (body.empty()) return;
  if (GameObject* left = engine().instantiate(body)) left->transform().setPosition(where);
}

void KitNpc::ClearBody() {
  const KitNpcDamage* hurt = damage_.get();
  // A call that arrives after the NPC has come back to life must not take it away.
  if (!hurt || !hurt->dead) return;
  if (releaseBody)
    releaseBody(gameObject());
  else
    engine().destroy(gameObject());
}

void KitNpc::lieStill() {
  std::vector<GameObject*> open{&gameObject()};
  while (!open.empty()) {
    GameObject* object = open.back();
    open.pop_back();
    for (const auto& child : object->children()) open.push_back(child.get());
    for (const auto& component : object->components()) {
      const bool moves = dynamic_cast<Animator*>(component.get()) ||
                         dynamic_cast<KitFootstep*>(component.get()) ||
                         (component->typeInfo().hooks & kHookAnimatorIK);
      // Components that were already disabled are not recorded, so wakeUp does not switch on
      // something that was off before death.
      if (!moves || !component->enabled()) continue;
      component->setEnabled(false);
      stilled_.push_back(refTo(component.get()));
    }
  }
}

void KitNpc::wakeUp() {
  // A pending call from the last death would otherwise clear the body during its new life.
  cancelInvoke("ClearBody");
  // The list is emptied before anything is enabled, so a second wakeUp restores nothing twice.
  // Components destroyed in the meantime resolve to null and are skipped.
  for (const Ref<Component>& component : std::exchange(stilled_, {}))
    if (Component* live = component.get()) live->setEnabled(true);
}

}  // namespace platform::kit
