/*
 * Adds launcher behaviour on top of the kit weapon: it follows which weapon is in hand and turns a
 * press into a shot, a missile and a pause with locked buttons. update compares inHand with
 * active_, calls takeUp or putAway when they differ, then calls fire on a press. fire sets isFire
 * and starts wfs, which clears it after the wait; putAway clears it early. lateUpdate saves the
 * round count by which the next update judges a press.
 */
#include "gameplay/player/RocketLauncher.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kit/KitPlayer.h"
#include "platform/kit/KitRefs.h"
#include "platform/kit/ShooterKit.h"
#include "platform/log/DebugLog.h"
#include "platform/touch/TouchControls.h"
#include "profile/GameConfiguration.h"
#include "profile/ProfileKeys.h"
#include "sdk/Guarded.h"

void RocketLauncher::reflect(platform::TypeBuilder<RocketLauncher>& type) {
  type.field("fireButton", &RocketLauncher::fireButton)
      .field("leftSideFireButton", &RocketLauncher::leftSideFireButton)
      .field("dummyFireButton", &RocketLauncher::dummyFireButton)
      .field("AutoFireBtn", &RocketLauncher::AutoFireBtn)
      .field("dustParticleSystem", &RocketLauncher::dustParticleSystem)
      .field("missile", &RocketLauncher::missile)
      .field("spawnPoint", &RocketLauncher::spawnPoint)
      .field("rocketLauncherWeaponBehaviour", &RocketLauncher::rocketLauncherWeaponBehaviour)
      .field("rocketLauncherAnim", &RocketLauncher::rocketLauncherAnim)
      .field("nextFireTime", &RocketLauncher::nextFireTime)
      .field("isFire", &RocketLauncher::isFire);
}

// False while the weapon reference is unset, so empty hands and an unset reference do not count as
// a match.
bool RocketLauncher::inHand() const {
  const platform::kit::KitPlayer* player = engine().service<platform::kit::ShooterKit>().player();
  return player && player->inventory && rocketLauncherWeaponBehaviour &&
         player->inventory->current.get() == rocketLauncherWeaponBehaviour.get();
}

// Scene data names objects, and the player carries every weapon on one object: unset, the launcher
// is the player's weapon of the rocket's number.
void RocketLauncher::start() {
  if (rocketLauncherWeaponBehaviour) return;
  if (const auto* player = engine().service<platform::kit::ShooterKit>().player())
    for (auto* weapon : player->gameObject().getComponents<platform::kit::KitWeapon>())
      if (weapon->weaponNumber == ProfileKeys::kLastWeapon)
        rocketLauncherWeaponBehaviour = platform::kit::refTo(weapon);
  if (!rocketLauncherWeaponBehaviour)
    platform::DebugLog::error("RocketLauncher on '" + gameObject().path() +
                              "': the player carries no weapon " + std::to_string(ProfileKeys::kLastWeapon) +
                              "; the launcher never fires");
}

void RocketLauncher::update() {
  // Acts on the change and not on the state, so takeUp and putAway run once per swap.
  if (const bool held = inHand(); held != active_) held ? takeUp() : putAway();
  // The saved count is 0 until the first lateUpdate, so no press is taken before then.
  if (!active_ || isFire || loadedAtFrameStart_ <= 0) return;
  if (engine().service<platform::TouchControls>().down(fireButton)) fire();
}

// The kit may spend the round in this frame's physics step before this update sees the press, so the
// press is judged by the rounds loaded when the frame began.
void RocketLauncher::lateUpdate() {
  loadedAtFrameStart_ = rocketLauncherWeaponBehaviour ? rocketLauncherWeaponBehaviour->bulletsLeft : 0;
}

void RocketLauncher::onDisable() {
  if (active_) putAway();
}

void RocketLauncher::takeUp() {
  active_ = true;
  guarded::setActive(AutoFireBtn, false);
  // Only the player's auto-fire is switched here; the preference is not written, so putAway can
  // read it to restore the setting.
  if (auto* player = engine().service<platform::kit::ShooterKit>().player()) player->TurnAutoFire(false);
}

void RocketLauncher::putAway() {
  active_ = false;
  // This drops a running wfs, so the flag and the locks it would have cleared are reset below;
  // otherwise the buttons would stay locked for the next weapon.
  stopAllRoutines();
  isFire = false;
  lockFireButtons(false);
  guarded::setActive(dummyFireButton, false);
  guarded::setActive(AutoFireBtn, true);
  if (auto* player = engine().service<platform::kit::ShooterKit>().player())
    player->TurnAutoFire(GameConfiguration::GetAutoFirePref() == 1);
  if (dustParticleSystem) dustParticleSystem->Stop();
}

// Needs the weapon reference: update calls this just after inHand has confirmed it, so the
// dereference below holds.
void RocketLauncher::fire() {
  isFire = true;
  lockFireButtons(true);
  // Locking releases "Fire": a press the kit has not stepped yet is shot here, once.
  platform::kit::KitWeapon& weapon = *rocketLauncherWeaponBehaviour;
  if (weapon.canFire())
    if (auto* player = engine().service<platform::kit::ShooterKit>().player()) weapon.shoot(player->aim());
  if (dustParticleSystem) dustParticleSystem->Play();
  launchMissile();
  if (rocketLauncherAnim) rocketLauncherAnim->setTrigger("Reload");
  startRoutine(wfs());
}

void RocketLauncher::lockFireButtons(bool locked) {
  auto& touch = engine().service<platform::TouchControls>();
  touch.lock(fireButton, locked);
  touch.lock(leftSideFireButton, locked);
}

void RocketLauncher::launchMissile() {
  if (missile.empty() || !spawnPoint) return;
  // Created under the spawn point so that the zero offset and the 90 degree turn about x are
  // relative to it, then detached so that it no longer follows the launcher.
  platform::GameObject* flying = engine().instantiate(missile, spawnPoint.get());
  if (!flying) return;
  flying->transform().setLocalPosition(glm::vec3(0.0f));
  flying->transform().setLocalEulerAngles(glm::vec3(90.0f, 0.0f, 0.0f));
  flying->setParent(nullptr, true);
}

// isFire stays true through the wait, which makes update ignore further presses.
platform::Routine RocketLauncher::wfs() {
  co_await platform::WaitSeconds(nextFireTime);
  isFire = false;
  lockFireButtons(false);
  guarded::setActive(dummyFireButton, false);
  if (dustParticleSystem) dustParticleSystem->Stop();
}
