#pragma once

#include <string>

namespace platform::kit {

enum class WeaponKind { Pistol, Smg, Rifle, Shotgun, Sniper, MachineGun, Grenade, RocketLauncher };

/// One weapon's numbers as a designer writes them in Weapons.json. Times in seconds, distances in metres.
struct WeaponTuning {
  int number = 0;  ///< 1 to 17 for a gun, 18 for the hand grenade
  std::string name;
  WeaponKind kind = WeaponKind::Pistol;
  float damage = 0.0f;           ///< per round (per pellet for a shotgun; at the centre for a blast)
  float headMultiplier = 1.0f;   ///< damage × this on a head hit
  float fireInterval = 0.1f;     ///< s between two shots, > 0
  int magazineSize = 1;          ///< rounds loaded at most
  int maxAmmo = 0;               ///< spare rounds carried at most
  float reloadTime = 0.0f;       ///< s
  float range = 100.0f;          ///< m, hitscan reach
  float spreadDegrees = 0.0f;    ///< half-angle of the cone shots scatter in
  bool reloads = true;           ///< false: the magazine is all it holds; pickups refill it
  int pellets = 1;               ///< rays per shot (shotguns)
  float projectileSpeed = 0.0f;  ///< m/s, grenades and rockets
  float blastRadius = 0.0f;      ///< m, grenades and rockets
  float fuse = 0.0f;             ///< s, grenades: from throw to blast; rockets: flight time at most
  float mobility = 1.0f;         ///< 0 to 1, how freely one moves with it: a rating menus show

  bool isHitscan() const { return kind != WeaponKind::Grenade && kind != WeaponKind::RocketLauncher; }
};

}  // namespace platform::kit
