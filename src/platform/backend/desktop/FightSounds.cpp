/*
 * Plays clips for what began this frame. Shots and hits are noticed when FightFeedback's time
 * differs from the one seen last, so each new time sounds once, however many hits share it.
 * Blasts, NPC shots and footfalls hold for one frame only, so update() has to run once after each
 * FightFeedback::update().
 */
#include "platform/backend/desktop/FightSounds.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace platform::desktop {

namespace {

/// Full level up to 5 m, then falling with distance.
float nearness(glm::vec3 eye, glm::vec3 point) {
  // Up to 5 m gives 1, 10 m gives 0.5, and from 62.5 m on the floor of 0.08 holds.
  return std::clamp(5.0f / std::max(glm::distance(eye, point), 5.0f), 0.08f, 1.0f);
}

}  // namespace

const char* FightSounds::shotClip(kit::WeaponKind kind) {
  switch (kind) {
    case kit::WeaponKind::Pistol: return "shot_pistol";
    case kit::WeaponKind::Smg: return "shot_smg";
    case kit::WeaponKind::Rifle: return "shot_rifle";
    case kit::WeaponKind::Shotgun: return "shot_shotgun";
    case kit::WeaponKind::Sniper: return "shot_sniper";
    case kit::WeaponKind::MachineGun: return "shot_machinegun";
    case kit::WeaponKind::Grenade: return "throw_grenade";
    case kit::WeaponKind::RocketLauncher: return "shot_launcher";
  }
  // Reached only by a value outside the cases above.
  return "shot_rifle";
}

void FightSounds::update(const FightFeedback& fight, DesktopAudio& audio) {
  if (!fight.playing()) return;
  if (fight.lastShot() != shotSeen_ && fight.weapon()) audio.effect(shotClip(fight.weapon()->kind), 0.8f);
  // Noted even when no weapon was in hand, so that such a shot is not played late.
  shotSeen_ = fight.lastShot();
  if (fight.lastHit() != hitSeen_) {
    const FightFeedback::HitKind kind = fight.lastHitKind();
    audio.effect(kind == FightFeedback::HitKind::Kill   ? "hit_kill"
                 : kind == FightFeedback::HitKind::Head ? "hit_head"
                                                        : "hit_body",
                 0.7f);
  }
  hitSeen_ = fight.lastHit();
  const bool reloading = fight.weapon() && fight.weapon()->reloadShare >= 0;
  // Only the start of a reload clicks, not each frame of it.
  if (reloading && !reloading_) audio.effect("reload_click", 0.6f);
  reloading_ = reloading;
  for (const kit::ExplosionEvent& blast : fight.newBlasts())
    audio.effect("blast_boom", nearness(fight.eye(), blast.point));
  for (const glm::vec3& shot : fight.newNpcShots())
    audio.effect("shot_rifle", 0.5f * nearness(fight.eye(), shot));
  for (int step = 0; step < fight.newSteps(); ++step) audio.effect("footstep", 0.35f);
}

}  // namespace platform::desktop
