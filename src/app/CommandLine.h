#pragma once

#include <optional>

#include "app/LaunchSettings.h"
#include "app/WindowSettings.h"

namespace app {

/// The runner's options, read from its command line.
struct CommandLine {
  LaunchSettings settings;
  /// Set for `--window`: the run opens a window.
  std::optional<WindowSettings> window;
  /// Neither --headless nor --window, and nothing that needs one: the main job, with these settings (a
  /// profile, a seed, a number of levels).
  bool mainJob = false;
  /// Set when the process should end at once: 0 after printing the help, 2 after a usage error.
  std::optional<int> exitCode;

  /// Reads `squadfire [--headless | --window] [options]`; messages go to standard output (help) or error
  /// (usage).
  static CommandLine parse(int argc, const char* const* argv);
};

}  // namespace app
