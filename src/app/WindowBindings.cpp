/*
 * Gives the desktop front end a callback that reads the game's sound switches and volumes.
 */
#include "app/WindowBindings.h"

#include "platform/backend/desktop/DesktopFrontEnd.h"
#include "platform/store/PreferenceStore.h"
#include "profile/ProfileKeys.h"
#include "sdk/services/KestoSoundManager.h"

namespace app {

void bindWindowToGame(platform::desktop::DesktopFrontEnd& frontEnd) {
  // The store is looked up inside the callback, so each call reads the profile current at that
  // moment.
  frontEnd.setSwitches([] {
    const platform::PreferenceStore& profile = platform::PreferenceStore::current();
    return platform::desktop::DesktopFrontEnd::SoundSettings{
        KestoSoundManager::isSoundON(), KestoSoundManager::isMusicON(),
        profile.GetFloat(ProfileKeys::kMasterVolume, 1), profile.GetFloat(ProfileKeys::kMusicVolume, 1)};
  });
}

}  // namespace app
