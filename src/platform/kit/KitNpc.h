#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/core/Component.h"
#include "platform/kit/KitBody.h"
#include "platform/kit/KitNpcDamage.h"

namespace platform::kit {

class ShooterKit;

/// An AI agent: a capsule of `faction` (1 is the player's side: a companion; any other: an enemy, in
/// the kit's registry) that engages any living agent of another faction it sees: within sightRange,
/// inside its viewCone (full angle, degrees, around where it faces) and in line of sight. It turns
/// towards its target at turnSpeed and shoots once it faces it (within 10°): a ray scattered by
/// (1 − accuracy) × 10° that deals attackDamage to a hostile agent it meets, every fireInterval s.
/// Once engaged it keeps the target while it can see it, cone or not. A hit from a hostile agent turns
/// it towards the shooter. The three behaviours (flags, as scene data sets them):
///   hunt        knows where the player is: closes in until within attackRange and in sight, then shoots
///   standWatch  stays where it stands and engages what enters its cone
///   patrol      walks the children of waypointGroup in order, round and round; engages on the way
/// With none set it stands watch. A squad captain may set `follow`: it keeps within followDistance of
/// that object, fighting on the way (a hunter closing in on its target excepted). Targets are chosen every
/// 0.1 s (staggered), not every step. Needs a KitNpcDamage on its object: without one it logs an error naming
/// the object and stays out of the world. Patrol without waypoints (no group, or a group with no children)
/// logs an error and stands watch.
class KitNpc : public Component, public KitBody {
  SF_COMPONENT(KitNpc)

 public:
  static constexpr float kThinkInterval = 0.1f;
  static constexpr float kAimTolerance = 10.0f;  ///< degrees off the target at which it fires
  static constexpr float kMaxSpread = 10.0f;     ///< degrees of scatter at accuracy 0

  int faction = 2;
  float attackDamage = 10.0f;
  float accuracy = 0.8f;
  float sightRange = 25.0f;
  float viewCone = 120.0f;
  float fireInterval = 0.6f;
  float moveSpeed = 3.0f;
  float turnSpeed = 270.0f;
  float attackRange = 12.0f;
  bool hunt = false;
  bool standWatch = false;
  bool patrol = false;
  Ref<GameObject> waypointGroup;
  Ref<GameObject> follow;
  float followDistance = 4.0f;
  int waypoint = 0;      ///< the waypoint it walks to
  bool engaged = false;  ///< has a target it can see
  int shotsFired = 0;
  static void reflect(TypeBuilder<KitNpc>& type);

  void onEnable() override;
  void fixedUpdate() override;
  void onDisable() override;

  AgentId agentId() const { return agent_; }
  KitNpcDamage* damage() const { return damage_.get(); }
  bool alive() const;
  /// Makes `target` its target unless it already fights one (a captain's order).
  void assignTarget(AgentId target);
  AgentId target() const { return target_; }
  float facing() const { return yaw_; }
  /// Moves the NPC (object and agent) to `feet`, as a spawn does.
  void placeAt(glm::vec3 feet);

  /// Takes the fallen body off the field (see KitNpcDamage::bodyStay).
  void ClearBody();
  /// How ClearBody hands the body back; empty destroys it. Whoever took the copy from a pool sets it.
  std::function<void(GameObject&)> releaseBody;

  void mirror(const Agent& agent) override;
  void bodyHit(const DamageEvent& hit) override;
  void bodyDied(const DeathEvent& death) override;

 private:
  bool hostile(const Agent& other) const;
  void think(const Agent& self);
  bool findTarget(const Agent& self);
  void fight(Agent& self, const Agent& target);
  void roam(Agent& self);
  /// Walks towards the squad leader when farther than followDistance; false when it need not.
  bool keepUp(Agent& self);
  void moveTowards(Agent& self, glm::vec3 point);
  void turnTowards(glm::vec3 direction);
  void face();
  void shoot(const Agent& self, const Agent& target);
  void readWaypoints();
  /// Stops what a body moves by (animators, IK passes, footsteps) while it lies dead.
  void lieStill();
  void wakeUp();
  ShooterKit& kit() const;

  Ref<KitNpcDamage> damage_;
  AgentId agent_;
  AgentId target_;
  std::vector<glm::vec3> waypoints_;
  std::vector<Ref<Component>> stilled_;
  float yaw_ = 0.0f;
  float cooldown_ = 0.0f;
  float thinkLeft_ = 0.0f;
  float mirrored_ = -1.0f;
  bool announced_ = false;
  mutable ShooterKit* kit_ = nullptr;
};

}  // namespace platform::kit
