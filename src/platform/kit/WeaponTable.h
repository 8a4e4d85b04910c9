#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kit/WeaponTuning.h"

namespace platform::kit {

/// The tuning of the weapons, read from JSON text of the form
///   {"weapons": [{"number": 1, "name": "SMG3", "kind": "smg", "damage": 18, ...}, ...]}
/// Numbers 1 to 17 are the guns the player may carry and select; 18 is the thrown hand grenade, the
/// only entry of kind grenade (so a gun number never names the grenade, nor the other way round).
/// Kinds: pistol, smg, rifle, shotgun, sniper, machinegun, grenade, rocket (any launcher whose round
/// bursts on impact). Every entry needs number, name, kind, damage, headMultiplier, fireInterval,
/// magazineSize, maxAmmo, reloadTime, range, spread and reloads; a shotgun also pellets; a grenade
/// projectileSpeed, blastRadius and fuse; a rocket projectileSpeed and blastRadius (fuse optional,
/// 10 s). mobility (0 to 1, default 1) is the weapon's handling rating for menus.
///
/// Bad data never stops the load: an entry with a bad or missing field is skipped with one error line
/// naming the weapon and the field (logged as an error and kept in errors()); a text that is no JSON
/// or has no weapons list leaves the table empty with one error line. find() answers null for a number
/// the table lacks, so the caller picks its own fallback.
class WeaponTable {
 public:
  static constexpr int kFirstNumber = 1;
  static constexpr int kHandGrenade = 18;
  static constexpr int kLastNumber = kHandGrenade;

  static WeaponTable fromJson(std::string_view text, std::string_view sourceName = "Weapons.json");

  const WeaponTuning* find(int number) const;
  int count() const;
  const std::vector<std::string>& errors() const { return errors_; }

 private:
  void fail(std::string line);

  std::array<std::optional<WeaponTuning>, kLastNumber + 1> weapons_;
  std::vector<std::string> errors_;
};

}  // namespace platform::kit
