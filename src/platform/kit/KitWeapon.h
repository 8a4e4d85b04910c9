#pragma once

#include "platform/core/Component.h"
#include "platform/kit/WeaponFire.h"
#include "platform/kit/WeaponState.h"

namespace platform::kit {

/// One weapon the player may carry: its number in the weapons table, rounds and timers (WeaponState).
/// `haveWeapon` authored true gives it at once with a full magazine and full spare rounds. A grenade
/// weapon keeps its stock in `ammo` (bulletsLeft mirrors it): each throw takes one; it never reloads.
/// A number the table lacks leaves the weapon unusable with one error naming the object.
class KitWeapon : public Component, public WeaponState {
  SF_COMPONENT(KitWeapon)

 public:
  int weaponNumber = 1;
  static void reflect(TypeBuilder<KitWeapon>& type);

  // The engine's per-frame hook stays Component's (a weapon runs on its owner's physics steps).
  using Component::update;

  void awake() override;

  /// The tuning, or null when weaponNumber is not in the table.
  const WeaponTuning* weaponTuning() const { return tuning_; }
  bool isGrenade() const { return tuning_ && tuning_->kind == WeaponKind::Grenade; }
  /// Takes up the weapon (full) if the table knows it; false otherwise.
  bool Give();
  bool Reload() { return !isGrenade() && startReload(); }
  int AddAmmo(int rounds);

  /// Runs the timers of one physics step.
  void step(float dt);
  /// One shot (or throw) if the weapon can: spends a round and fires through the world.
  bool shoot(const ShotRequest& aim);

 private:
  bool throwGrenade(const ShotRequest& aim);

  const WeaponTuning* tuning_ = nullptr;
  float throwCooldown_ = 0.0f;
};

}  // namespace platform::kit
