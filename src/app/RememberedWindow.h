#pragma once

#include "app/WindowSettings.h"
#include "platform/backend/desktop/DesktopWindow.h"

namespace app {

/// The window's size and whether it filled the screen, kept in the profile from one run to the next.
/// What the command line asks for (--size, --fullscreen) wins over what was kept.
struct RememberedWindow {
  static constexpr const char* kWidthKey = "WindowWidth";
  static constexpr const char* kHeightKey = "WindowHeight";
  static constexpr const char* kFullscreenKey = "WindowFullscreen";

  /// How to open the window: the command line's choices, else the profile's, else the defaults.
  static platform::desktop::WindowOptions options(const WindowSettings& asked);
  /// Where F12's pictures go: the screenshots folder of the player's data; empty without a home.
  static std::filesystem::path screenshotFolder();
  /// Keeps the window's state in the current profile for the next run.
  static void keep(const platform::desktop::DesktopWindow& window);
};

}  // namespace app
