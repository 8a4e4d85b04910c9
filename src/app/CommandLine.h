#pragma once

#include <optional>

#include "app/LaunchSettings.h"

namespace app {

/// The runner's options, read from its command line.
struct CommandLine {
  LaunchSettings settings;
  /// No --headless and nothing that needs it: the main job, with these settings (a profile, a seed,
  /// a number of levels).
  bool mainJob = false;
  /// Set when the process should end at once: 0 after printing the help, 2 after a usage error.
  std::optional<int> exitCode;

  /// Reads `squadfire [--headless] [options]`; messages go to standard output (help) or error (usage).
  static CommandLine parse(int argc, const char* const* argv);
};

}  // namespace app
