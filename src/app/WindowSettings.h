#pragma once

#include <string>

namespace app {

/// What `--window` adds to a launch.
struct WindowSettings {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  std::string screenshot;  ///< PNG written from the last frame when the run ends
};

}  // namespace app
