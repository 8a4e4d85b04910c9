#pragma once

#include <string>

namespace app {

/// What `--window` adds to a launch.
struct WindowSettings {
  static constexpr int kMinSide = 64;
  static constexpr int kMaxSide = 16384;

  int width = 1280;
  int height = 720;
  /// The size came from --size: it wins over the size the window had last time.
  bool sizeGiven = false;
  bool fullscreen = false;
  std::string screenshot;  ///< PNG written from the last frame when the run ends
};

}  // namespace app
