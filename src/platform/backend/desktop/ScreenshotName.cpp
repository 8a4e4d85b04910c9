/*
 * Builds a picture path from the local time and probes the folder for a free name, without
 * creating anything there.
 */
#include "platform/backend/desktop/ScreenshotName.h"

#include <string>

namespace platform::desktop {

std::filesystem::path ScreenshotName::next(const std::filesystem::path& folder, std::time_t now) {
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "screenshot-%Y-%m-%d-%H-%M-%S", &local);
  std::filesystem::path file = folder / (std::string(stamp) + ".png");
  std::error_code error;
  // A failed check reads as absent, which ends the loop.
  for (int count = 2; std::filesystem::exists(file, error); ++count)
    file = folder / (std::string(stamp) + "-" + std::to_string(count) + ".png");
  return file;
}

}  // namespace platform::desktop
