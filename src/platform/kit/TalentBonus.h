#pragma once

#include "platform/kit/WeaponModifiers.h"

namespace platform::kit {

/// Talent levels 0 to 4 as fractions (level 1 "15%" is 0.15); levels above 4 count as 4, below 0 as 0.
struct TalentBonus {
  static float health(int level);
  static float ammo(int level);
  static float fireRate(int level);
  static float reload(int level);
  /// The weapon multipliers for the three weapon talents.
  static WeaponModifiers weaponModifiers(int ammoLvl, int fireRateLvl, int reloadLvl);
};

}  // namespace platform::kit
