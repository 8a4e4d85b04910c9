#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/EngineService.h"
#include "platform/json/JsonReader.h"

namespace platform {

class Engine;

/// Prefab files read and parsed once per engine: every copy after the first is built from the parsed
/// document held here. A file that cannot be read or parsed is remembered with its error too, so a
/// broken prefab asked for every frame costs no disk reads. Files are shipped data that do not change
/// while the game runs.
class PrefabCache : public EngineService {
 public:
  explicit PrefabCache(Engine& engine) : engine_(engine) {}

  struct Entry {
    std::string fileName;
    /// The prefab file's root object; empty when `error` says why not.
    std::optional<JsonDocument> document;
    std::string error;
  };

  /// The prefab named `name` (see SceneLoader.h for what a name may hold).
  const Entry& find(std::string_view name);

  /// Why `name` cannot name a prefab file inside the prefab folder; empty when it can.
  static std::string nameError(std::string_view name);

 private:
  Entry load(std::string_view name) const;

  Engine& engine_;
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace platform
