#pragma once

namespace platform::kit {

/// Talent bonuses as multipliers; the game turns its talent levels into these numbers. 1 is no bonus.
struct WeaponModifiers {
  float ammoCapacity = 1.0f;  ///< × maximum spare ammunition
  float fireRate = 1.0f;      ///< × shots per second (the interval is divided by it)
  float reloadSpeed = 1.0f;   ///< × reload speed (the reload time is divided by it)
};

}  // namespace platform::kit
