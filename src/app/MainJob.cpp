#include "app/MainJob.h"

#include <iostream>

#include "app/Launcher.h"
#include "platform/core/Engine.h"
#include "profile/start/SceneTable.h"

namespace app {

namespace {

constexpr int kFramesPerSecond = 60;
/// The splash screen takes seconds; a menu that has not come after this long never will.
constexpr int kMenuDeadlineSeconds = 120;

bool menuLoaded(platform::Engine& engine) {
  return engine.activeScene().name() == SceneTable::kMainMenu;
}

int showLaunchToMenu(platform::Engine& engine) {
  for (int frame = 0; !menuLoaded(engine) && !engine.hasQuit(); ++frame) {
    if (frame == kMenuDeadlineSeconds * kFramesPerSecond) {
      std::cerr << "squadfire: the main menu did not load within " << kMenuDeadlineSeconds << " seconds\n";
      return 1;
    }
    engine.runFrame();
  }
  for (int frame = 0; frame < kFramesPerSecond && !engine.hasQuit(); ++frame) engine.runFrame();
  return 0;
}

}  // namespace

int runMainJob() {
  LaunchSettings settings;
  settings.framesPerSecond = kFramesPerSecond;
  settings.trace = true;
  return Launcher(settings).run(showLaunchToMenu);
}

}  // namespace app
