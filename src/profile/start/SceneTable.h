#pragma once

#include <string>

namespace platform {
class Engine;
}

/// The game's scenes and their build indices.
struct SceneTable {
  static constexpr const char* kSplash = "Splash";
  static constexpr int kSplashIndex = 0;
  static constexpr const char* kMainMenu = "MainMenu";
  static constexpr int kMainMenuIndex = 1;
  static constexpr const char* kGamePlay = "GamePlay";
  /// The SDK's test panel, reached only with the runner's --scene option.
  static constexpr const char* kSdkDemo = "SdkDemo";
  /// The shooter kit's sandbox fight, reached only with the runner's --scene option.
  static constexpr const char* kKitSandbox = "KitSandbox";
  static constexpr int kEnvironmentCount = 6;

  /// "Chapter_1" ... "Chapter_6": the scene of environment 0 ... 5.
  static std::string chapterScene(int environment);
};

/// Registers every scene of the game with the engine.
void registerSceneTable(platform::Engine& engine);
