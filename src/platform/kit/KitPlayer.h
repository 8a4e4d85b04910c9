#pragma once

#include "platform/core/Component.h"
#include "platform/kit/KitBody.h"
#include "platform/kit/KitLookController.h"
#include "platform/kit/KitWeaponInventory.h"

namespace platform::kit {

/// The player's body: a capsule of faction 1 that walks where the stick points (relative to the view), shoots
/// the weapon in hand while the touch button "Fire" or the key MouseLeft is held (or by itself in auto-fire
/// while the crosshair is on an enemy within range and sight) and throws a grenade when "Throw Grenade" goes
/// down (or the key G), reloads on the key R. A stick the input record moves (Input::stick) is taken in the
/// frame it moves; SetStick puts it otherwise (a script, the game). At start the health talent of the kit's
/// settings multiplies maxHitPoints (its level is kept in `healthLvl` for the HUD) and the player starts
/// full. Death raises KitEvents::playerDied; the body then stands still. `look` and `inventory` unset: the
/// first in this object's children; none: an error naming the object, and the player looks along its object's
/// forward / cannot shoot.
class KitPlayer : public Component, public KitBody {
  SF_COMPONENT(KitPlayer)

 public:
  float hitPoints = 100.0f;
  float maxHitPoints = 100.0f;
  int healthLvl = 0;
  bool autoFire = false;
  bool dead = false;
  float moveSpeed = 4.5f;  ///< m/s at full stick
  float stickX = 0.0f;     ///< -1 (left) to 1 (right)
  float stickY = 0.0f;     ///< -1 (back) to 1 (forward)
  float eyeHeight = 1.6f;  ///< m above the feet
  Ref<KitLookController> look;
  Ref<KitWeaponInventory> inventory;
  static void reflect(TypeBuilder<KitPlayer>& type);

  void awake() override;
  void onEnable() override;
  void start() override;
  void fixedUpdate() override;
  void update() override;
  void onDisable() override;

  /// Adds hit points up to the maximum; answers how many it added (0 when dead).
  float Heal(float amount);
  void TurnAutoFire(bool on) { autoFire = on; }
  void SetStick(float x, float y);
  /// Moves the player (object and body) to `feet` at once: a level's start point, a respawn. Moving
  /// the object alone works too, from the next physics step.
  void placeAt(glm::vec3 feet);

  AgentId agentId() const { return agent_; }
  glm::vec3 eye() const;
  glm::vec3 aimDirection() const;
  ShotRequest aim() const;
  /// True when the crosshair rests on a living enemy within the weapon's range and in sight.
  bool crosshairOnEnemy() const;

  void mirror(const Agent& agent) override;
  void bodyDied(const DeathEvent& death) override;

 private:
  void pushAuthoredHitPoints(Agent& agent);
  void walk(Agent& agent) const;
  /// Takes the input record's stick once in the frame it moved.
  void takeRecordedStick();

  AgentId agent_;
  float healthMultiplier_ = 1.0f;
  float mirrored_ = -1.0f;
  bool triggerHeldThisFrame_ = false;
  std::uint64_t stickTakenFrame_ = 0;
};

}  // namespace platform::kit
