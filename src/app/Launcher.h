#pragma once

#include <functional>

#include "app/LaunchSettings.h"

namespace platform {
class Engine;
}

namespace app {

/// One run of the game: opens the profile and makes it current, makes the engine and sets it up as this
/// game's, loads the first scene, hands the engine to a body, then quits (which commits the profile).
class Launcher {
 public:
  /// Drives the engine; returns the process's exit code.
  using Body = std::function<int(platform::Engine& engine)>;

  explicit Launcher(LaunchSettings settings) : settings_(std::move(settings)) {}

  /// The body's exit code, or 2 when the first scene cannot be loaded, or 3 when the body succeeded but
  /// changes to the profile could not be saved before quitting.
  int run(const Body& body) const;

 private:
  void setLaunchOptions(platform::Engine& engine, const std::string& dataDir) const;
  /// Empty on success, else why the first scene could not be loaded.
  std::string loadFirstScene(platform::Engine& engine) const;

  LaunchSettings settings_;
};

}  // namespace app
