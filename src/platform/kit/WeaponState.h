#pragma once

#include "platform/kit/WeaponModifiers.h"
#include "platform/kit/WeaponTuning.h"

namespace platform::kit {

/// One carried weapon's rounds and timers. The owner calls update(dt) every step and tryFire() while
/// the trigger is held; firing itself (rays, projectiles) is WeaponFire's. A weapon empties into an
/// automatic reload when it has spare rounds; one that does not reload only refills through addAmmo.
/// Shots are timed on the owner's steps, one per tryFire at most; while the trigger stays held the
/// interval's remainder carries over, so 0.05 s on 0.02 s steps still makes 20 shots a second.
class WeaponState {
 public:
  int bulletsLeft = 0;  ///< rounds loaded
  int ammo = 0;         ///< spare rounds
  int maxAmmo = 0;      ///< spare rounds at most, talent bonus included
  bool reloading = false;
  bool haveWeapon = false;

  /// Takes up the weapon with a full magazine and full spare rounds.
  void give(const WeaponTuning& tuning, const WeaponModifiers& modifiers = {});
  /// Applies new talent numbers to a carried weapon (spare rounds clamp to the new maximum).
  void setModifiers(const WeaponModifiers& modifiers);

  /// Runs the timers; call once per step, before tryFire.
  void update(float dt);
  bool canFire() const;
  /// Spends one round and starts the interval; starts the automatic reload when that emptied it.
  bool tryFire();
  /// A reload asked for by the player; false when full, out of spare rounds, or not a reloading weapon.
  bool startReload();
  /// Stops a reload without moving rounds (the player switched weapons); it starts over next time.
  void cancelReload();
  /// Adds rounds from a pickup (to the magazine for a weapon that does not reload); answers how many fit.
  int addAmmo(int rounds);

  float fireInterval() const;
  float reloadTime() const;
  float reloadLeft() const { return reloadLeft_; }
  const WeaponTuning& tuning() const { return tuning_; }

 private:
  void finishReload();

  WeaponTuning tuning_;
  WeaponModifiers modifiers_;
  float cooldown_ = 0.0f;  // s until the next shot; below 0 while a held trigger is owed lateness
  bool held_ = false;      // tryFire was called since the last update
  float reloadLeft_ = 0.0f;
};

}  // namespace platform::kit
