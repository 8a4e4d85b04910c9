#pragma once

// What the parts of GameStat (its results, rewards, pause and leaving) share: the profile keys they
// read, the guarded calls to the services, and the environment's length. Only GameStat's files include
// it.

#include <string>

#include "frontend/menu/CrossPromoIcons.h"
#include "gameplay/level/MyNPCWaveManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "profile/GameConfiguration.h"
#include "profile/ProfileKeys.h"
#include "sdk/Guarded.h"

namespace game_stat {

inline constexpr const char* kSelectedGun = "Selected_Gun";
inline constexpr const char* kTryWeapon = "TryWeapon";
inline constexpr const char* kRated = "rated";
inline constexpr int kCoinsTalent = 1;
inline constexpr int kTalentFirstTrialWeapon = 6;
inline constexpr int kTalentLastTrialWeapon = 9;

using guarded::hideBanner;
using guarded::logEvent;
using guarded::setActive;
using guarded::showBanner;

inline int profileInt(const std::string& key, int fallback = 0) {
  return GameConfiguration::GetIntegerKeyValue(key, fallback);
}

inline int environment() {
  return profileInt(std::string(ProfileKeys::kSelectedEnvironment));
}

inline void iconsFor(ScreeName screen) {
  CrossPromoIcons::HideIcons();
  CrossPromoIcons::ShowIcons(screen);
}

// How many levels the environment has: the length of its kill-target table.
inline int levelsInEnvironment() {
  MyNPCWaveManager* waves = MyNPCWaveManager::instance();
  if (!waves || !waves->activeEnvironment_Logic) return 0;
  return static_cast<int>(waves->activeEnvironment_Logic->enemies_ToBe_Killed_PerLevel.size());
}

}  // namespace game_stat
