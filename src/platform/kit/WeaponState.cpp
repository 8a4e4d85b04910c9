#include "platform/kit/WeaponState.h"

#include <algorithm>
#include <cmath>

namespace platform::kit {

namespace {

// Timers end this close to zero count as ended: 0.1 s in five 0.02 s steps must be five steps.
constexpr float kTimeEpsilon = 1e-5f;

float atLeastSome(float multiplier) {
  return multiplier > 0.01f ? multiplier : 0.01f;
}

}  // namespace

void WeaponState::give(const WeaponTuning& tuning, const WeaponModifiers& modifiers) {
  tuning_ = tuning;
  haveWeapon = true;
  reloading = false;
  cooldown_ = 0.0f;
  held_ = false;
  reloadLeft_ = 0.0f;
  bulletsLeft = tuning.magazineSize;
  setModifiers(modifiers);
  ammo = maxAmmo;
}

void WeaponState::setModifiers(const WeaponModifiers& modifiers) {
  modifiers_ = modifiers;
  maxAmmo = static_cast<int>(std::lround(tuning_.maxAmmo * std::max(modifiers.ammoCapacity, 0.0f)));
  ammo = std::min(ammo, maxAmmo);
}

float WeaponState::fireInterval() const {
  return tuning_.fireInterval / atLeastSome(modifiers_.fireRate);
}
float WeaponState::reloadTime() const {
  return tuning_.reloadTime / atLeastSome(modifiers_.reloadSpeed);
}

void WeaponState::update(float dt) {
  // A released trigger owes nothing; a held one keeps at most one step of lateness.
  cooldown_ = held_ ? std::max(cooldown_ - dt, -dt) : std::max(cooldown_ - dt, 0.0f);
  held_ = false;
  if (!reloading) return;
  reloadLeft_ -= dt;
  if (reloadLeft_ <= kTimeEpsilon) finishReload();
}

bool WeaponState::canFire() const {
  return haveWeapon && !reloading && bulletsLeft > 0 && cooldown_ <= kTimeEpsilon;
}

bool WeaponState::tryFire() {
  held_ = true;
  if (!canFire()) {
    // An empty magazine beside spare rounds (a pickup wrote them, a switch cut the reload) reloads.
    if (bulletsLeft == 0) startReload();
    return false;
  }
  --bulletsLeft;
  cooldown_ = std::min(cooldown_, 0.0f) + fireInterval();
  if (bulletsLeft == 0) startReload();
  return true;
}

bool WeaponState::startReload() {
  if (!haveWeapon || reloading || !tuning_.reloads || ammo <= 0 || bulletsLeft >= tuning_.magazineSize) {
    return false;
  }
  reloading = true;
  reloadLeft_ = reloadTime();
  if (reloadLeft_ <= kTimeEpsilon) finishReload();
  return true;
}

void WeaponState::cancelReload() {
  reloading = false;
  reloadLeft_ = 0.0f;
}

int WeaponState::addAmmo(int rounds) {
  if (!haveWeapon || rounds <= 0) return 0;
  int& pool = tuning_.reloads ? ammo : bulletsLeft;
  const int room = tuning_.reloads ? maxAmmo - ammo : tuning_.magazineSize - bulletsLeft;
  const int taken = std::clamp(rounds, 0, std::max(room, 0));
  pool += taken;
  if (tuning_.reloads && bulletsLeft == 0) startReload();
  return taken;
}

void WeaponState::finishReload() {
  const int moved = std::min(tuning_.magazineSize - bulletsLeft, ammo);
  bulletsLeft += moved;
  ammo -= moved;
  reloading = false;
  reloadLeft_ = 0.0f;
}

}  // namespace platform::kit
