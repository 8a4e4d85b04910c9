#pragma once

#include <functional>
#include <string>

#include "app/LaunchSettings.h"
#include "app/WindowSettings.h"

namespace platform {
class Engine;
}

namespace app {

/// `squadfire --window ...`: the game in a window on the wall clock. A script and `--seconds` run as
/// in a headless run (same exit codes); without either it runs until the window is closed or the game
/// quits. Either way the profile is committed at the end.
class WindowRun {
 public:
  WindowRun(LaunchSettings settings, WindowSettings window);

  int run();
  /// True when a window can be opened here (a display, or SDL's offscreen driver asked for).
  static bool displayAvailable();

 private:
  /// Opens the window around the run of the script (or the player's own play).
  int around(platform::Engine& engine, const std::function<int()>& runScript) const;

  LaunchSettings settings_;
  WindowSettings window_;
};

}  // namespace app
