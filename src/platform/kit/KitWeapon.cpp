/*
 * Ties the magazine and timer logic of WeaponState to a game object and to the weapons table.
 * awake() looks up the tuning that giving and shooting depend on, step() runs the timers, and
 * shoot() spends a round before firing through the kit's world. Grenades take a separate path with
 * their own cooldown and a stock held in ammo.
 */
#include "platform/kit/KitWeapon.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kit/ShooterKit.h"
#include "platform/log/DebugLog.h"

namespace platform::kit {

void KitWeapon::reflect(TypeBuilder<KitWeapon>& type) {
  type.field("weaponNumber", &KitWeapon::weaponNumber)
      .field("bulletsLeft", &KitWeapon::bulletsLeft)
      .field("ammo", &KitWeapon::ammo)
      .field("maxAmmo", &KitWeapon::maxAmmo)
      .field("reloading", &KitWeapon::reloading)
      .field("haveWeapon", &KitWeapon::haveWeapon)
      .operation("Give", &KitWeapon::Give)
      .operation("Reload", &KitWeapon::Reload)
      .operation("AddAmmo", &KitWeapon::AddAmmo);
}

void KitWeapon::awake() {
  tuning_ = engine().service<ShooterKit>().weapons().find(weaponNumber);
  if (!tuning_) {
    DebugLog::error("KitWeapon on '" + gameObject().path() + "': weapon number " + std::to_string(weaponNumber) +
                    " is not in the weapons table; the weapon is not usable");
    haveWeapon = false;
    return;
  }
  if (haveWeapon) Give();
}

bool KitWeapon::Give() {
  if (!tuning_) return false;
  give(*tuning_);
  if (isGrenade()) {
    ammo = bulletsLeft;
    maxAmmo = tuning_->magazineSize;
  }
  return true;
}

int KitWeapon::AddAmmo(int rounds) {
  if (!isGrenade()) return addAmmo(rounds);
  // Negative rounds add nothing, and a stock already above maxAmmo is not cut. With ammo 2 and
  // maxAmmo 3, adding 5 adds 1.
  const int added = std::clamp(rounds, 0, std::max(0, maxAmmo - ammo));
  ammo += added;
  bulletsLeft = ammo;
  return added;
}

void KitWeapon::step(float dt) {
  if (isGrenade()) {
    throwCooldown_ = std::max(0.0f, throwCooldown_ - dt);
    bulletsLeft = ammo;
    return;
  }
  // Qualified because the header's using-declaration makes plain update() mean Component's hook.
  if (haveWeapon) WeaponState::update(dt);
}

bool KitWeapon::shoot(const ShotRequest& aim) {
  if (!tuning_ || !haveWeapon) return false;
  if (isGrenade()) return throwGrenade(aim);
  if (!tryFire()) return false;
  ShooterKit& kit = engine().service<ShooterKit>();
  fireWeapon(kit.world(), *tuning_, aim, kit.random());
  return true;
}

bool KitWeapon::throwGrenade(const ShotRequest& aim) {
  // step() has to run for the cooldown to end: with a fireInterval of 1 and steps of 0.25, the
  // fourth step allows the next throw.
  if (ammo <= 0 || throwCooldown_ > 0.0f) return false;
  --ammo;
  bulletsLeft = ammo;
  throwCooldown_ = tuning_->fireInterval;
  ShooterKit& kit = engine().service<ShooterKit>();
  fireWeapon(kit.world(), *tuning_, aim, kit.random());
  return true;
}

}  // namespace platform::kit
