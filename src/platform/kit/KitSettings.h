#pragma once

#include <optional>
#include <vector>

namespace platform::kit {

/// A talent as the game grades it: its level, which the kit keeps for the game's HUD to read, and the
/// multiplier that level gives (1 is no bonus).
struct TalentGrade {
  int level = 0;
  float multiplier = 1.0f;
};

/// What the game feeds the kit before a level's objects start (it reads them from the profile). An
/// unset value leaves what the scene authored on the component.
struct KitSettings {
  std::optional<int> firstWeapon;     ///< weapon number the inventory holds first
  std::vector<int> carriedWeapons;    ///< weapon numbers the inventory takes up at start, besides the scene's
  std::optional<TalentGrade> health;  ///< × the player's maximum hit points
  std::optional<TalentGrade> ammo;    ///< × every weapon's spare ammunition
  std::optional<TalentGrade> fireRate;  ///< × shots per second
  std::optional<TalentGrade> reload;    ///< × reload speed
  std::optional<bool> autoFire;
};

}  // namespace platform::kit
