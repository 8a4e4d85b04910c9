#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "platform/core/EngineService.h"
#include "platform/core/Ref.h"
#include "platform/kit/EngineRandomSource.h"
#include "platform/kit/KitBody.h"
#include "platform/kit/KitEvents.h"
#include "platform/kit/KitSettings.h"
#include "platform/kit/WeaponTable.h"
#include "platform/kit/World.h"

namespace platform {
class GameObject;
}

namespace platform::kit {

class KitNpc;
class KitPlayer;
class KitTrigger;

/// The shooter kit inside the engine: owns the World, steps it once per fixed step (after every
/// component's fixedUpdate, so what they asked for this step moves this step), and hands out what the
/// step produced. Before the step, the world follows the objects: a body whose object was moved by
/// anyone but the kit since the last step is teleported there (as place() does at once), and every
/// KitTrigger takes up its object's place and tag. After the step, in this order:
///   1. every body's object is moved to its agent's feet, and bodies mirror their hit points;
///   2. trigger enter/stay/exit become onTriggerEnter/Stay/Exit on both objects (the trigger's and the
///      agent's), new solid contacts become onCollisionEnter on both, through the engine's contacts,
///      which reach components right after this step;
///   3. hits: KitEvents::hit, then the body's own reaction; deaths: the body's reaction first (an NPC
///      leaves the registry: KitEvents::leftRegistry; the player stands still), then KitEvents::died
///      (and playerDied), so a listener counting the living sees the count without the dead.
/// The registry holds the living NPCs hostile to the player (faction other than 1) in the order they
/// became active; NPCs of the player's side are its companions, listed apart.
/// Randomness comes from the engine's seeded source; same seed and inputs, same fight.
class ShooterKit : public EngineService {
 public:
  /// The physics step, s: the engine's fixed step.
  static constexpr float kStep = 0.02f;

  explicit ShooterKit(Engine& engine);

  World& world() { return world_; }
  /// Guns 1 to 17 and the hand grenade 18 from the shipped Weapons.json, read on first use (errors
  /// logged, see WeaponTable).
  const WeaponTable& weapons();
  RandomSource& random() { return random_; }
  KitEvents& events() { return events_; }
  KitSettings& settings() { return settings_; }
  Engine& engine() { return engine_; }

  // Objects in the world. Remove what you add when the component goes inactive.
  AgentId addBody(GameObject& object, KitBody& body, const AgentDesc& desc);
  void removeBody(AgentId id);
  SolidId addSolid(GameObject& object, const Aabb& box);
  void removeSolid(SolidId id);
  /// The trigger follows its component's object before every step until removed.
  TriggerId addTrigger(KitTrigger& owner, Trigger trigger);
  void removeTrigger(TriggerId id);
  /// Teleports a body and its object to `feet` at once (spawns, respawns, a level's start point).
  void place(AgentId id, glm::vec3 feet);
  /// The object of a body, solid or trigger; null for a stale id or a destroyed object.
  GameObject* objectOf(AgentId id) const { return find(bodies_, id.key()); }
  GameObject* objectOf(SolidId id) const { return find(solids_, id.key()); }
  GameObject* objectOf(TriggerId id) const { return find(triggers_, id.key()); }

  // Who fights.
  void setPlayer(KitPlayer* player) { player_ = player; }
  KitPlayer* player() const { return player_; }
  /// Adds an NPC to the registry (hostile) or the companions (the player's side); once each.
  void enlist(KitNpc& npc);
  /// Takes it out; an enemy leaving raises KitEvents::leftRegistry.
  void discharge(KitNpc& npc);
  const std::vector<KitNpc*>& enemies() const { return enemies_; }
  const std::vector<KitNpc*>& companions() const { return companions_; }
  /// True when every enemy in the registry is of `faction` (so none of them is another's foe).
  bool allEnemiesOfFaction(int faction) const {
    return enemyFactions_.empty() || (enemyFactions_.size() == 1 && enemyFactions_.begin()->first == faction);
  }

  /// Damage through the world's path: events and hooks follow in the next hand-out.
  float damage(AgentId target, float amount, AgentId source, bool headshot = false);

  /// While off, NPCs neither move, turn nor shoot.
  bool aiEnabled() const { return aiEnabled_; }
  void setAiEnabled(bool on) { aiEnabled_ = on; }
  /// While on, NPCs move and aim but do not shoot (a level before the player has control).
  bool npcsHoldFire() const { return npcsHoldFire_; }
  void setNpcsHoldFire(bool on) { npcsHoldFire_ = on; }
  /// While on, the player loses no hit points (from this call on, not from its next step).
  bool godMode() const { return godMode_; }
  void setGodMode(bool on);

  void fixedStep() override;

 private:
  struct Entry {
    Ref<GameObject> object;
    KitBody* body = nullptr;        // null once removed: its exit events may still name the object
    KitTrigger* trigger = nullptr;  // null once removed, as body
    glm::vec3 placed{0.0f};         // a body's object position as the kit last set it
  };
  using Table = std::map<std::uint64_t, Entry>;

  static GameObject* find(const Table& table, std::uint64_t key);
  KitBody* bodyOf(AgentId id) const;
  void followObjects();
  void mirrorBodies();
  void reportContacts();
  void reportDamage();
  void retire(Table& table, std::uint64_t key);
  void sweepRetired();

  Engine& engine_;
  World world_;
  std::optional<WeaponTable> weapons_;
  EngineRandomSource random_;
  KitEvents events_;
  KitSettings settings_;
  Table bodies_;
  Table solids_;
  Table triggers_;
  // Removed ids, forgotten after the next step has handed out their exits.
  std::vector<std::pair<Table*, std::uint64_t>> retired_;
  std::vector<std::pair<Table*, std::uint64_t>> retiring_;
  KitPlayer* player_ = nullptr;
  std::vector<KitNpc*> enemies_;
  std::vector<KitNpc*> companions_;
  std::map<int, int> enemyFactions_;  // how many registered enemies each faction has
  bool aiEnabled_ = true;
  bool npcsHoldFire_ = false;
  bool godMode_ = false;
};

}  // namespace platform::kit
