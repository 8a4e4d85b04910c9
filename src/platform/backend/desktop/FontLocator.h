#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform::desktop {

/// Finds the free DejaVu Sans font the system ships: `SQUADFIRE_FONT` when set, else what fontconfig
/// matches for "DejaVu Sans" (only if it is DejaVu: another family would change every layout), else
/// the folders Debian and other distributions install it in.
class FontLocator {
 public:
  /// The font file, or nullopt with `why` saying what was looked for and how to install it.
  static std::optional<std::filesystem::path> find(std::string& why);
  /// The first existing file of `candidates` (the search's last step, apart for tests).
  static std::optional<std::filesystem::path> firstExisting(
      const std::vector<std::filesystem::path>& candidates);
  static std::vector<std::filesystem::path> knownPaths();

 private:
  static std::optional<std::filesystem::path> fromFontconfig();
};

}  // namespace platform::desktop
