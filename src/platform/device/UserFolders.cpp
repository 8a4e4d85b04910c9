/*
 * Resolves the data, state and cache folders through one lookup: an absolute environment variable
 * wins, then a folder under HOME, then an empty path.
 */
#include "platform/device/UserFolders.h"

#include <cstdlib>

namespace platform {

namespace {

/// A relative value is ignored, as the rules ask.
std::filesystem::path fromEnvironment(const char* variable, const char* underHome) {
  if (const char* value = std::getenv(variable); value && std::filesystem::path(value).is_absolute())
    return value;
  // An empty HOME counts as unset; joining it would give a relative path such as .cache.
  if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / underHome;
  return {};
}

}  // namespace

std::filesystem::path UserFolders::data() {
  return fromEnvironment("XDG_DATA_HOME", ".local/share");
}

std::filesystem::path UserFolders::state() {
  return fromEnvironment("XDG_STATE_HOME", ".local/state");
}

std::filesystem::path UserFolders::cache() {
  return fromEnvironment("XDG_CACHE_HOME", ".cache");
}

}  // namespace platform
