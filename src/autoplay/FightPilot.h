#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/kit/Handle.h"

namespace platform {
class Engine;
namespace kit {
class KitPlayer;
class KitNpc;
}  // namespace kit
}  // namespace platform

namespace autoplay {

class ScreenView;

/// Plays the fight of a level through a player's controls, all by the engine's input record: the
/// movement stick, relative look motion in counts (as a mouse gives), the "Fire" and "Throw Grenade"
/// touch buttons and taps on the HUD's medic-kit and weapon buttons. It sees what
/// a player sees: where the enemies in sight stand, the pickups, flags and goal on the field, the health
/// bar and the grenade count on the HUD. Call step() once before every frame of play.
class FightPilot {
 public:
  explicit FightPilot(platform::Engine& engine) : engine_(engine) {}

  /// A new level; in the endless mode the flags are worth walking to.
  void beginLevel(bool endless);
  /// On the in-level weapon panel: takes the best weapon not yet tried this level, or closes it.
  bool pickWeapon(const ScreenView& screen);
  void step(const ScreenView& screen);
  /// Lets go of every control (a panel came up, the level ended).
  void release();

 private:
  struct Sight {
    platform::kit::KitNpc* enemy = nullptr;
    glm::vec3 aimPoint{0.0f};
    glm::vec3 chest{0.0f};
    float distance = 0.0f;
    int neighbours = 0;  ///< other enemies in sight near it: a grenade's worth
  };

  platform::kit::KitPlayer* player();
  std::optional<Sight> nearestEnemyInSight(const platform::kit::KitPlayer& player) const;
  /// Where to walk when no enemy is in sight: a drop, a flag, the goal, else towards the fight.
  std::optional<glm::vec3> errand(const platform::kit::KitPlayer& player) const;
  void turnTowards(platform::kit::KitPlayer& player, glm::vec3 point);
  void walk(platform::kit::KitPlayer& player, glm::vec3 towards, float speed);
  void fight(platform::kit::KitPlayer& player, const Sight& sight, const ScreenView& screen);
  void roam(platform::kit::KitPlayer& player);
  static bool outOfRounds(const platform::kit::KitPlayer& player);
  void holdFire(bool held);
  void tapGrenade(const Sight& sight, const ScreenView& screen);
  void healWhenLow(const ScreenView& screen);
  /// Strafes around cover when the stick pushes but the body does not move.
  glm::vec3 unstick(const platform::kit::KitPlayer& player, glm::vec3 direction);

  platform::Engine& engine_;
  platform::Ref<platform::kit::KitPlayer> player_;
  std::uint64_t frame_ = 0;
  bool endless_ = false;
  std::vector<int> triedWeapons_;  ///< weapon numbers taken up this level
  bool outOfWeapons_ = false;
  std::uint64_t weaponAskedFrame_ = 0;
  bool fireHeld_ = false;
  bool grenadeHeld_ = false;
  double lastGrenade_ = -100.0;
  double lastHeal_ = -100.0;
  platform::kit::AgentId target_;  ///< the enemy it shoots at
  float targetHitPoints_ = 0.0f;
  double lastLanded_ = 0.0;        ///< game time of the last shot that drew blood (or of a new target)
  std::optional<glm::vec3> goal_;  ///< where it walks while no enemy is in sight
  float inFlightYaw_ = 0.0f;       ///< look motion handed on that the view has not turned by yet
  float inFlightPitch_ = 0.0f;
  glm::vec3 lastFeet_{0.0f};
  int stillFrames_ = 0;
  int detourFrames_ = 0;
  float detourSide_ = 1.0f;
};

}  // namespace autoplay
