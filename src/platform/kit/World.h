#pragma once

// The shooter kit's simulation world: static solids, moving agents, triggers and projectiles.
//
// Units: metres, seconds, y up. Solids are axis-aligned boxes. Agents are upright capsules whose
// position is their feet. Triggers are boxes or spheres carrying a tag.
//
// Handles: every object is referred to by a generational id (Handle.h). Removing an object bumps its
// slot's generation, so an id kept by a component afterwards finds nothing (find* answers null,
// remove* false) instead of another object. Ids are safe to keep across steps and in events.
//
// One step(dt), caller-driven on the fixed step (0.02 s), runs in this order:
//   1. agents move: desired horizontal velocity, jump, gravity; sub-steps of at most half a radius so
//      no agent passes through a solid; each sub-step pushes out of solids and slides along them. The
//      capsule's round bottom rides up ledges lower than 0.3 × its radius (a curb); there is no other
//      step-up. A grounded agent does not fall: a 1 cm sensing skin keeps its floor contact.
//   2. agents push apart from each other (capsule separation), then out of solids again
//   3. projectiles fly: swept against solids (grenades bounce, missiles blow up) and agents (missiles);
//      blasts damage agents within their radius that they can see, with linear falloff
//   4. trigger overlaps are compared with the previous step's: enter, stay, exit per agent-trigger pair
//   5. agent-solid contacts that are new since the previous step become collision events
//   6. hand-out: everything queued since the previous hand-out (damage done between steps included)
//      becomes events(), readable until the next step
// Handlers read events() after step() returns, so they may add and remove objects freely; nothing they
// do changes the list they are reading. Removing an agent or trigger yields its Exit events in the
// next step (with the now stale ids). Dead agents stay until removed: they still stand, fall and
// touch triggers, but rays, blasts, damage and other agents' separation pass them by.
// Same inputs, same order of calls: same results (no wall clock, no unordered containers in the step).

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/kit/Agent.h"
#include "platform/kit/Projectile.h"
#include "platform/kit/RayHit.h"
#include "platform/kit/SlotMap.h"
#include "platform/kit/SpatialHash.h"
#include "platform/kit/Trigger.h"
#include "platform/kit/WorldEvents.h"
#include "platform/kit/WorldSettings.h"

namespace platform::kit {

class World {
 public:
  explicit World(const WorldSettings& settings = {});

  SolidId addSolid(const Aabb& box);
  bool removeSolid(SolidId id);
  const Aabb* findSolid(SolidId id) const;

  /// Sizes are clamped to sane values; feet that are not numbers become the origin.
  AgentId addAgent(const AgentDesc& desc);
  bool removeAgent(AgentId id);
  /// Null for a stale or null id. Owners set desiredVelocity, alive, invulnerable, hitPoints here.
  Agent* findAgent(AgentId id);
  const Agent* findAgent(AgentId id) const;
  /// Teleports an agent (spawn, respawn); false for a stale id or a position that is not a number.
  bool setFeet(AgentId id, glm::vec3 feet);
  std::size_t agentCount() const { return agents_.size(); }

  TriggerId addTrigger(Trigger trigger);
  bool removeTrigger(TriggerId id);
  /// Gives a trigger a new volume and tag (it moved); agents inside it stay in, without a new Enter.
  /// False for a stale id.
  bool reshapeTrigger(TriggerId id, Trigger trigger);
  const Trigger* findTrigger(TriggerId id) const;

  ProjectileId addProjectile(const Projectile& projectile);
  bool removeProjectile(ProjectileId id);
  const Projectile* findProjectile(ProjectileId id) const;
  /// Visits every projectile in flight, in no particular order (a renderer draws them).
  template <class Visit>
  void forEachProjectile(Visit&& visit) const {
    for (std::size_t i = 0; i < projectiles_.size(); ++i) visit(projectiles_.atDense(i));
  }

  /// Advances by dt seconds (0.02 on the fixed step). See the order above.
  void step(float dt);
  /// What the last step handed out.
  const WorldEvents& events() const { return published_; }

  /// The first solid or agent hit zone along a ray of unit or non-unit `direction`, up to maxDistance m
  /// (10 km at most).
  /// As raycast, but a ray of the player's side (`filter.ignore` of kPlayerFaction) goes on past the
  /// player's team-mates: shots, rockets and their trails do not stop at them.
  std::optional<RayHit> raycastPastTeamMates(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                             RayFilter filter) const;
  std::optional<RayHit> raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                const RayFilter& filter = {}) const;
  /// True when no solid lies between the two points (agents never block sight); false beyond 10 km.
  bool lineOfSight(glm::vec3 from, glm::vec3 to) const;
  /// True when viewer's head centre sees target's head or chest.
  bool canSee(AgentId viewer, AgentId target) const;
  /// Live agents whose body axis comes within `radius` of `center`, nearest first; with requireSight,
  /// only those whose chest or head the point can see. Fills `out` (cleared first).
  void agentsInRadius(glm::vec3 center, float radius, bool requireSight, std::vector<RadiusHit>& out) const;

  /// Takes hit points from a live, vulnerable agent; queues a DamageEvent and, at 0, a DeathEvent.
  /// Answers the hit points taken (0 for a stale id, a dead agent or non-positive amount).
  float applyDamage(AgentId target, float amount, AgentId source, bool headshot = false);
  /// Blast damage: amount × (1 − distance/radius) to each agent in radiusQuery with sight.
  void applyRadiusDamage(glm::vec3 center, float radius, float amount, AgentId source);

  const WorldSettings& settings() const { return settings_; }

 private:
  struct AgentTriggerPair {
    AgentId agent;
    TriggerId trigger;
    std::string tag;  // kept so that the Exit of a removed trigger still names it
    friend bool operator<(const AgentTriggerPair& a, const AgentTriggerPair& b) {
      return a.agent.key() != b.agent.key() ? a.agent < b.agent : a.trigger < b.trigger;
    }
    bool samePair(const AgentTriggerPair& o) const { return agent == o.agent && trigger == o.trigger; }
  };
  // The solids an agent touched in one step; an agent wedged among more than kMax reports the first.
  struct TouchSet {
    static constexpr int kMax = 8;
    std::array<SolidId, kMax> solids;
    std::array<glm::vec3, kMax> normals;
    int count = 0;
    void add(SolidId solid, glm::vec3 normal);
    bool has(SolidId solid) const;
  };
  struct AgentRecord {
    Agent agent;
    TouchSet touching;        // this step's contacts
    TouchSet touchingBefore;  // the previous step's, to tell which contacts are new
    // At rest: the last step neither moved nor pushed it. The same step again on the same solids
    // would find the same contacts, so it is not worked out again.
    bool settled = false;
    glm::vec3 settledFeet{0.0f};
    std::uint64_t settledOn = 0;  // solidsVersion_ then
  };

  void moveAgents(float dt);
  void moveAgent(AgentRecord& record, float dt);
  /// Pushes the agent out of the solids it sinks into; true when it had to.
  bool resolveSolids(AgentRecord& record, glm::vec3* velocity);
  void separateAgents();
  void moveProjectiles(float dt);
  bool moveProjectile(ProjectileId id, Projectile& p, float dt);
  void explode(ProjectileId id, const Projectile& p, glm::vec3 point);
  void updateTriggers();
  void reportNewContacts();
  bool agentInTrigger(const Agent& agent, const Trigger& trigger) const;
  std::optional<RayHit> raycastSolids(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                      float inflate = 0.0f) const;
  std::optional<RayHit> raycastAgents(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                      AgentId ignore) const;
  void refreshSolidIndex() const;
  void refreshAgentIndex() const;
  void refreshTriggerIndex() const;

  WorldSettings settings_;
  SlotMap<Aabb, SolidTag> solids_;
  SlotMap<AgentRecord, AgentTag> agents_;
  SlotMap<Trigger, TriggerTag> triggers_;
  SlotMap<Projectile, ProjectileTag> projectiles_;

  // Broad phases, rebuilt lazily when their objects changed; items are dense indices.
  mutable SpatialHash solidIndex_;
  mutable SpatialHash agentIndex_;
  mutable SpatialHash triggerIndex_;
  mutable std::vector<Aabb> boundsScratch_;
  mutable bool solidsDirty_ = true;
  mutable std::uint64_t solidsVersion_ = 0;  // counts the solid index's rebuilds
  mutable bool agentsDirty_ = true;
  mutable bool triggersDirty_ = true;

  std::vector<AgentTriggerPair> overlaps_;  // sorted, as of the last step
  std::vector<AgentTriggerPair> newOverlaps_;
  std::vector<std::uint32_t> pushedScratch_;
  std::vector<std::uint32_t> candidates_;
  std::vector<ProjectileId> spent_;
  mutable std::vector<RadiusHit> radiusScratch_;

  WorldEvents pending_;
  WorldEvents published_;
};

}  // namespace platform::kit
