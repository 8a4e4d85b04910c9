#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "platform/core/EngineService.h"
#include "platform/json/JsonReader.h"

namespace platform {

class Engine;

/// Scene files parsed once per engine: a scene loaded again (the menu come back to, a level replayed)
/// is built from the document kept here. A file whose time or size changed on disk is read again, and
/// one that cannot be read is never kept.
class SceneFileCache : public EngineService {
 public:
  explicit SceneFileCache(Engine&) {}

  /// The parsed file, or why it could not be read or parsed (as SceneLoader::readFile says).
  const JsonParseResult& read(const std::filesystem::path& file);

 private:
  struct Entry {
    std::filesystem::file_time_type written;
    std::uintmax_t size = 0;
    JsonParseResult parsed;
  };
  std::map<std::string, Entry, std::less<>> entries_;
  JsonParseResult unreadable_;
};

}  // namespace platform
