#pragma once

#include <ctime>
#include <filesystem>

namespace platform::desktop {

/// Names of screenshots: "screenshot-2026-12-25-17-40-12.png" by the local time, "...-2.png" and on
/// for more in the same second, so no picture replaces another.
struct ScreenshotName {
  static std::filesystem::path next(const std::filesystem::path& folder,
                                    std::time_t now = std::time(nullptr));
};

}  // namespace platform::desktop
