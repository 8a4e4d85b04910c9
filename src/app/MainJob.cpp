#include "app/MainJob.h"

#include <filesystem>
#include <iostream>
#include <random>
#include <string>

#include "app/AutoplayRun.h"

namespace app {

namespace {

/// A new folder under the system's temporary folder; empty when none can be made.
std::filesystem::path makeTemporaryFolder() {
  std::error_code error;
  const auto base = std::filesystem::temp_directory_path(error);
  if (error) return {};
  std::random_device random;
  for (int attempt = 0; attempt < 16; ++attempt) {
    const auto folder = base / ("squadfire-main-job-" + std::to_string(random()));
    if (std::filesystem::create_directory(folder, error)) return folder;
  }
  return {};
}

}  // namespace

int runMainJob(LaunchSettings settings) {
  settings.autoplay = true;
  settings.trace = true;
  settings.figures = true;
  if (!settings.profile.empty()) return AutoplayRun(settings).run();
  // A demonstration starts as a new player, and leaves the player's own profile alone.
  const std::filesystem::path folder = makeTemporaryFolder();
  if (folder.empty()) {
    std::cerr << "squadfire: cannot make a temporary folder for the main job's profile\n";
    return 2;
  }
  settings.profile = (folder / "profile.db").string();
  const int exitCode = AutoplayRun(settings).run();
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return exitCode;
}

}  // namespace app
