#pragma once

#include <optional>
#include <vector>

namespace platform::kit {

/// What the game feeds the kit before a level's objects start (it reads them from the profile). An
/// unset value leaves what the scene authored on the component.
struct KitSettings {
  std::optional<int> firstWeapon;  ///< weapon number the inventory holds first
  std::vector<int> carriedWeapons;  ///< weapon numbers the inventory takes up at start, besides the scene's
  std::optional<int> healthLvl;    ///< talent levels 0 to 4 (see TalentBonus)
  std::optional<int> ammoLvl;
  std::optional<int> fireRateLvl;
  std::optional<int> reloadLvl;
  std::optional<bool> autoFire;
};

}  // namespace platform::kit
