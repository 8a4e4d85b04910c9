#include <cstdlib>

#include "app/WindowRun.h"

// Both executables ask this: `squadfire` to choose between the window and the main job.

namespace app {

namespace {

bool environmentHas(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

}  // namespace

bool WindowRun::displayAvailable() {
  return environmentHas("DISPLAY") || environmentHas("WAYLAND_DISPLAY") || environmentHas("SDL_VIDEODRIVER");
}

}  // namespace app
