/*
 * Decides which weapon numbers the player may use, from the stored profile and, during a level,
 * from what the inventory holds.
 */
#include "gameplay/player/CarriedWeapons.h"

#include <string>

#include "profile/GameConfiguration.h"
#include "profile/ProfileKeys.h"

bool ownedOrLent(int number) {
  if (number < ProfileKeys::kFirstWeapon || number > ProfileKeys::kLastWeapon) return false;
  if (number == ProfileKeys::kFirstWeapon) return true;
  if (GameConfiguration::GetIntegerKeyValue(std::string(ProfileKeys::weaponKey(number)), 0) == 1) return true;
  // A loan needs both keys: with TryWeapon at 1 and Selected_Gun at 3, only weapon 3 is lent.
  return GameConfiguration::GetIntegerKeyValue("TryWeapon", 0) == 1 &&
         GameConfiguration::GetIntegerKeyValue("Selected_Gun", 0) == number;
}

std::vector<int> carriedWeapons() {
  std::vector<int> numbers;
  for (int number = ProfileKeys::kFirstWeapon; number <= ProfileKeys::kLastWeapon; ++number)
    if (ownedOrLent(number)) numbers.push_back(number);
  return numbers;
}

bool choosableWeapon(int number, const platform::kit::KitWeaponInventory* inventory) {
  if (ownedOrLent(number)) return true;
  // The range is checked again because ownedOrLent returns false both for an unowned weapon and
  // for a number out of range.
  if (number < ProfileKeys::kFirstWeapon || number > ProfileKeys::kLastWeapon || !inventory) return false;
  const platform::kit::KitWeapon* weapon = inventory->weaponNumbered(number);
  return weapon && weapon->haveWeapon;
}
