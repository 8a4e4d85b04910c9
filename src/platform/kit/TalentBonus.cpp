/*
 * Looks up talent bonuses in tables indexed by level, and adds 1 to turn the weapon fractions into
 * multipliers.
 */
#include "platform/kit/TalentBonus.h"

#include <algorithm>
#include <array>

namespace platform::kit {
namespace {

using Table = std::array<float, 5>;

float lookUp(const Table& table, int level) {
  // Clamped before the cast, since a negative level would become a huge index.
  return table[static_cast<std::size_t>(std::clamp(level, 0, 4))];
}

constexpr Table kHealth{0.0f, 0.15f, 0.30f, 0.45f, 0.60f};
constexpr Table kAmmo{0.0f, 0.15f, 0.30f, 0.45f, 0.60f};
constexpr Table kFireRate{0.0f, 0.15f, 0.35f, 0.50f, 0.60f};
constexpr Table kReload{0.0f, 0.10f, 0.20f, 0.30f, 0.40f};

}  // namespace

float TalentBonus::health(int level) { return lookUp(kHealth, level); }
float TalentBonus::ammo(int level) { return lookUp(kAmmo, level); }
float TalentBonus::fireRate(int level) { return lookUp(kFireRate, level); }
float TalentBonus::reload(int level) { return lookUp(kReload, level); }

WeaponModifiers TalentBonus::weaponModifiers(int ammoLvl, int fireRateLvl, int reloadLvl) {
  // Ammo level 1, fire rate level 2 and reload level 3 give 1.15, 1.35 and 1.30.
  return {1.0f + ammo(ammoLvl), 1.0f + fireRate(fireRateLvl), 1.0f + reload(reloadLvl)};
}

}  // namespace platform::kit
