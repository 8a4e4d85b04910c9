/*
 * Holds the worth of each talent level and derives the kit's multipliers and the labels from it.
 * percent reads the table, multiplier and label build on percent, and feedKit joins them with the
 * levels stored in the profile. MoreCoins has a row but is not passed to the kit.
 */
#include "gameplay/player/Talents.h"

#include <algorithm>
#include <array>

#include "profile/GameConfiguration.h"
#include "profile/ProfileKeys.h"

namespace talents {
namespace {

struct Row {
  std::array<int, 5> percent;  ///< by level
  int signedUpTo = 4;          ///< the labels of higher levels show the number without "%"
};

// By talent number. Rapid fire's cards have always shown "50" and "60" bare.
constexpr std::array<Row, 5> kRows{{
    {{0, 15, 30, 45, 60}},
    {{0, 15, 30, 45, 60}},
    {{0, 15, 30, 45, 60}},
    {{0, 10, 20, 30, 40}},
    {{0, 15, 35, 50, 60}, 2},
}};

// The enum's value is the row index, so the order of kRows must follow Talent.
const Row& rowOf(Talent talent) {
  return kRows[static_cast<std::size_t>(talent)];
}

// A missing key counts as level 0, a multiplier of 1. The level is passed on as stored while the
// multiplier clamps it: a stored 6 for Health gives level 6 and 1.6.
platform::kit::TalentGrade grade(Talent talent) {
  const int level =
      GameConfiguration::GetIntegerKeyValue(ProfileKeys::talentLevelKey(static_cast<int>(talent)), 0);
  return {level, multiplier(talent, level)};
}

}  // namespace

int percent(Talent talent, int level) {
  return rowOf(talent).percent[static_cast<std::size_t>(std::clamp(level, 0, 4))];
}

float multiplier(Talent talent, int level) {
  return 1.0f + static_cast<float>(percent(talent, level)) / 100.0f;
}

std::string label(Talent talent, int level) {
  if (level < 1 || level > 4) return "";
  return std::to_string(percent(talent, level)) + (level <= rowOf(talent).signedUpTo ? "%" : "");
}

void feedKit(platform::kit::KitSettings& settings) {
  settings.health = grade(Talent::Health);
  settings.ammo = grade(Talent::MoreBullets);
  settings.reload = grade(Talent::RapidReload);
  settings.fireRate = grade(Talent::RapidFire);
}

}  // namespace talents
