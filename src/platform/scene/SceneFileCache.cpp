/*
 * Compares a file's time and size with those stored beside its parse result to decide whether to
 * read it again.
 */
#include "platform/scene/SceneFileCache.h"

#include <system_error>

#include "platform/scene/SceneLoader.h"

namespace platform {

const JsonParseResult& SceneFileCache::read(const std::filesystem::path& file) {
  std::error_code failed;
  const auto written = std::filesystem::last_write_time(file, failed);
  const auto size = failed ? 0 : std::filesystem::file_size(file, failed);
  if (failed) {
    entries_.erase(file.string());
    // One slot serves all such files, so the returned reference holds this result only until the
    // next failure.
    unreadable_ = SceneLoader::readFile(file);
    return unreadable_;
  }
  const auto [at, added] = entries_.try_emplace(file.string());
  Entry& entry = at->second;
  if (added || entry.written != written || entry.size != size)
    entry = {written, size, SceneLoader::readFile(file)};
  return entry.parsed;
}

}  // namespace platform
