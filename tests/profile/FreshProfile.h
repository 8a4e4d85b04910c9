#pragma once

#include "platform/store/PreferenceStore.h"
#include "profile/GameConfiguration.h"

namespace testing_support {

/// A new installation: an empty memory-only profile installed as the current store, and the facade's
/// class-level totals and signal as they are when the application starts.
class FreshProfile {
 public:
  FreshProfile() {
    platform::PreferenceStore::install(&store);
    GameConfiguration::totalGernade = 0;
    GameConfiguration::totalMedic = 0;
    GameConfiguration::isGrenadeMediBuy = false;
  }
  FreshProfile(const FreshProfile&) = delete;
  FreshProfile& operator=(const FreshProfile&) = delete;

  platform::PreferenceStore store;
};

}  // namespace testing_support
