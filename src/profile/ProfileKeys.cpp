/*
 * Builds the texts under which the profile stores its values, so that readers and writers of a
 * value meet on the same spelling. The results are stored names: changing one leaves values
 * already saved under the old text unread. Only currentLevelKey reads the store; the rest depend
 * on their arguments alone.
 */
#include "profile/ProfileKeys.h"

#include <array>

#include "platform/log/DebugLog.h"
#include "platform/store/PreferenceStore.h"
#include "profile/GameConfiguration.h"

namespace {

// Ordered by weapon number, starting from kFirstWeapon, so moving an entry gives one weapon
// another's ownership record.
constexpr std::array<std::string_view, ProfileKeys::kLastWeapon> kWeaponKeys = {
    "SMG3",    "PLUSER", "BLASTER", "SNIPER",  "SCRIFLE", "CARBINE", "CQ16",    "M64C",   "PDR",
    "AMRIFLE", "HMG",    "MINIGUN", "SLUGGER", "SHOTGUN", "QK",      "THUMPER", "BAZOOKA"};

}  // namespace

std::string ProfileKeys::levelNumKey(int environment) {
  return std::to_string(environment) + "Level_Num";
}

std::string ProfileKeys::completeLevelKey(int environment) {
  return std::to_string(environment) + "Complete_Level";
}

std::string ProfileKeys::onceEnvironmentKey(int environment) {
  return "OnceEnvironment" + std::to_string(environment);
}

std::string ProfileKeys::unlockedEnvironmentKey(int environment) {
  return "UnlockedEnvironment" + std::to_string(environment);
}

std::string ProfileKeys::talentUnlockedKey(int talent) {
  return GameConfiguration::KEY_ITEM_UNLOCKED + std::to_string(talent);
}

std::string ProfileKeys::talentLevelKey(int talent) {
  return talentUnlockedKey(talent) + GameConfiguration::KEY_ITEM_LVL_NUMBER;
}

std::string ProfileKeys::keyBindingKey(std::string_view action) {
  return "KeyBinding_" + std::string(action);
}

std::string_view ProfileKeys::weaponKey(int weaponNumber) {
  if (weaponNumber < kFirstWeapon || weaponNumber > kLastWeapon) {
    platform::DebugLog::error("no weapon has number " + std::to_string(weaponNumber));
    return {};
  }
  // Weapon numbers start at 1 and the array at 0: weapon 4 reads index 3, "SNIPER".
  return kWeaponKeys[static_cast<std::size_t>(weaponNumber - kFirstWeapon)];
}

std::string ProfileKeys::currentLevelKey() {
  // Two steps: with environment 2 selected the result is "2Level_Num", the key of the level and
  // not the level itself.
  return levelNumKey(platform::PreferenceStore::current().GetInt(kSelectedEnvironment));
}
