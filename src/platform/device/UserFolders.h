#pragma once

#include <filesystem>

namespace platform {

/// The per-user folders of the XDG base directory rules; each is absolute or empty (no home).
struct UserFolders {
  /// $XDG_DATA_HOME, else ~/.local/share: what the player keeps (the profile, screenshots).
  static std::filesystem::path data();
  /// $XDG_STATE_HOME, else ~/.local/state: what a run leaves behind for later reading (logs).
  static std::filesystem::path state();
  /// $XDG_CACHE_HOME, else ~/.cache: what a run may lose at any time and only redo (the data check).
  static std::filesystem::path cache();
};

}  // namespace platform
