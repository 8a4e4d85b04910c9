#pragma once

#include "app/LaunchSettings.h"

namespace platform {
class Engine;
}

namespace app {

/// `squadfire --headless --autoplay ...` (and the main job): the bot plays from launch for
/// `settings.levels` levels. Exit 0 when it played them all, 1 when it got stuck (where is on stderr).
/// With `figures`, each level adds a line of speed, peak memory and live components to stderr, and the
/// run ends with one for the whole run.
class AutoplayRun {
 public:
  explicit AutoplayRun(LaunchSettings settings) : settings_(std::move(settings)) {}

  int run() const;
  /// Plays on an engine already launched (the window's run hosts the bot this way).
  int drive(platform::Engine& engine) const;

 private:
  LaunchSettings settings_;
};

}  // namespace app
