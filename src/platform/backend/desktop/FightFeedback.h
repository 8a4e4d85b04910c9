#pragma once

#include <glm/vec3.hpp>
#include <map>
#include <optional>
#include <vector>

#include "platform/kit/WeaponTuning.h"
#include "platform/kit/WorldEvents.h"

namespace platform {
class Engine;
}

namespace platform::desktop {

struct WorldView;

/// What the window shows of the player's fight, read from the kit once a frame: the weapon in hand
/// and its rounds, the player's health, and the moments (real time, s) of the last shot, hit and
/// hurt, so that recoil, flashes and markers can fade. It only reads: the game never sees it.
class FightFeedback {
 public:
  enum class HitKind { Body, Head, Kill };
  struct Hurt {
    glm::vec3 from;  ///< where the shooter stood
    float at;
  };
  struct Tracer {
    glm::vec3 from, to;
    float at;
  };
  struct Weapon {
    kit::WeaponKind kind = kit::WeaponKind::Pistol;
    float spreadDegrees = 0;
    int magazine = 0, spare = 0;
    bool reloads = true;
    float reloadShare = -1;  ///< 0 to 1 through a reload, -1 when not reloading
  };

  static constexpr float kNever = -1e9f;

  /// Keeps the hits, deaths and blasts the kit's last step handed out, until the next frame reads them:
  /// a slow frame runs several steps, and the kit shows only the last one's. Once a fixed step.
  void collect(Engine& engine);
  /// Reads this frame's state; `now` is real time.
  void update(Engine& engine, const WorldView& view, float now);
  /// No fight in sight this frame (a menu, a scene being loaded).
  void clear();

  bool playing() const { return playing_; }
  const std::optional<Weapon>& weapon() const { return weapon_; }
  float health() const { return health_; }
  float maxHealth() const { return maxHealth_; }
  int grenades() const { return grenades_; }
  float lastShot() const { return lastShot_; }
  float lastHit() const { return lastHit_; }
  HitKind lastHitKind() const { return lastHitKind_; }
  const std::vector<Hurt>& hurts() const { return hurts_; }
  const std::vector<Tracer>& tracers() const { return tracers_; }
  /// What began in this frame, for its sounds: blasts, NPCs' shots (where from), the player's footfalls.
  const std::vector<kit::ExplosionEvent>& newBlasts() const { return newBlasts_; }
  const std::vector<glm::vec3>& newNpcShots() const { return newNpcShots_; }
  int newSteps() const { return newSteps_; }
  glm::vec3 eye() const { return eye_; }
  /// When an agent was last hurt and when it died (for flinches and falls), by agent key.
  float hurtAt(std::uint64_t agent) const;
  float diedAt(std::uint64_t agent) const;
  /// When an NPC (by its component) last fired, kNever when not seen firing; `now` in the frame it did.
  float npcShotAt(const void* npc) const;

 private:
  void readWeapon(Engine& engine, const WorldView& view, float now);
  void readEvents(Engine& engine, float now);
  void readNpcShots(Engine& engine, float now);
  void readSteps(Engine& engine);

  bool playing_ = false;
  std::optional<Weapon> weapon_;
  const void* weaponSeen_ = nullptr;
  int roundsSeen_ = 0;
  float health_ = 0, maxHealth_ = 1;
  int grenades_ = 0;
  float lastShot_ = kNever, lastHit_ = kNever;
  HitKind lastHitKind_ = HitKind::Body;
  std::vector<Hurt> hurts_;
  std::vector<Tracer> tracers_;
  kit::WorldEvents stepEvents_;  ///< the steps' since the last frame (only hits, deaths and blasts)
  std::map<std::uint64_t, float> agentHurt_, agentDied_;
  std::vector<kit::ExplosionEvent> newBlasts_;
  std::vector<glm::vec3> newNpcShots_;
  struct NpcShots {
    int count = 0;      ///< the NPC's shot counter last frame
    float at = kNever;  ///< when it last went up
  };
  std::map<const void*, NpcShots> npcShotsSeen_;
  int newSteps_ = 0;
  float stride_ = 0;  ///< m walked since the last footfall
  std::optional<glm::vec3> feetSeen_;
  glm::vec3 eye_{0.0f};
};

}  // namespace platform::desktop
