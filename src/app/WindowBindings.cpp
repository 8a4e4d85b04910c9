#include "app/WindowBindings.h"

#include "platform/backend/desktop/DesktopFrontEnd.h"
#include "sdk/services/KestoSoundManager.h"

namespace app {

void bindWindowToGame(platform::desktop::DesktopFrontEnd& frontEnd) {
  frontEnd.setSwitches([] {
    return std::pair{KestoSoundManager::isSoundON(), KestoSoundManager::isMusicON()};
  });
}

}  // namespace app
