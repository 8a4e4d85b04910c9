#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kit/WeaponTuning.h"

namespace platform::kit {

/// The tuning of weapons 1 to 17, read from JSON text of the form
///   {"weapons": [{"number": 1, "name": "Service Pistol", "kind": "pistol", "damage": 18, ...}, ...]}
/// Kinds: pistol, smg, rifle, shotgun, sniper, machinegun, grenade, rocket. Every entry needs number,
/// name, kind, damage, headMultiplier, fireInterval, magazineSize, maxAmmo, reloadTime, range, spread
/// and reloads; a shotgun also pellets; a grenade projectileSpeed, blastRadius and fuse; a rocket
/// projectileSpeed and blastRadius (fuse optional, 10 s).
///
/// Bad data never stops the load: an entry with a bad or missing field is skipped with one error line
/// naming the weapon and the field (logged as an error and kept in errors()); a text that is no JSON
/// or has no weapons list leaves the table empty with one error line. find() answers null for a number
/// the table lacks, so the caller picks its own fallback.
class WeaponTable {
 public:
  static constexpr int kFirstNumber = 1;
  static constexpr int kLastNumber = 17;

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
