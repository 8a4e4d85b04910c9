#pragma once

#include "platform/kit/WeaponTuning.h"

namespace platform::kit {

/// A weapon's tuning as five ratings from 0 to 1, for menus that compare weapons with bars. Square
/// roots spread the small numbers of light guns over the bar instead of crowding them at its foot:
///   damage    √(damage per shot ÷ 200), a shotgun's pellets summed
///   accuracy  1 − spread ÷ 10°
///   range     √(range ÷ 180 m)
///   fireRate  √(shots per second ÷ 25)
///   mobility  the tuning's own mobility
/// Each is clamped to 0..1 and rounded to two decimals, as a designer writes them.
struct WeaponRatings {
  float damage = 0.0f;
  float accuracy = 0.0f;
  float range = 0.0f;
  float fireRate = 0.0f;
  float mobility = 0.0f;

  static WeaponRatings of(const WeaponTuning& tuning);
};

}  // namespace platform::kit
