#pragma once

#include <string>

#include "platform/kit/KitSettings.h"

/// The talents a level applies, numbered as the profile's talent keys number them, and what each of
/// their levels 0 to 4 is worth: the one table the kit's multipliers and the results' labels come from.
namespace talents {

enum class Talent { Health = 0, MoreCoins = 1, MoreBullets = 2, RapidReload = 3, RapidFire = 4 };

/// The bonus in percent; levels above 4 count as 4, below 0 as 0.
int percent(Talent talent, int level);
/// 1 plus the bonus: what the kit multiplies by.
float multiplier(Talent talent, int level);
/// The label of the talent's row at `level` 1 to 4 ("15%"); empty outside 1 to 4.
std::string label(Talent talent, int level);

/// The health and weapon talents of the profile, graded for the kit that reads them at start.
void feedKit(platform::kit::KitSettings& settings);

}  // namespace talents
