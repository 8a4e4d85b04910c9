/*
 * Gives each scene its name and build index, packing the chapters between the menu and the
 * remaining scenes.
 */
#include "profile/start/SceneTable.h"

#include "platform/core/Engine.h"

std::string SceneTable::chapterScene(int environment) {
  return "Chapter_" + std::to_string(environment + 1);
}

void registerSceneTable(platform::Engine& engine) {
  engine.registerScene(SceneTable::kSplash, SceneTable::kSplashIndex);
  engine.registerScene(SceneTable::kMainMenu, SceneTable::kMainMenuIndex);
  // Environment 0 is "Chapter_1" at index 2 and environment 5 is "Chapter_6" at 7, so GamePlay
  // gets 8.
  for (int environment = 0; environment < SceneTable::kEnvironmentCount; ++environment)
    engine.registerScene(SceneTable::chapterScene(environment), 2 + environment);
  engine.registerScene(SceneTable::kGamePlay, 2 + SceneTable::kEnvironmentCount);
  engine.registerScene(SceneTable::kSdkDemo, 3 + SceneTable::kEnvironmentCount);
  engine.registerScene(SceneTable::kKitSandbox, 4 + SceneTable::kEnvironmentCount);
}
