/*
 * Maps a prefab name to its parsed file or to the reason there is none. find() calls load() on the
 * first request for a name; load() checks the name with nameError before it forms a path, then
 * reads the file and requires an "object" member.
 */
#include "platform/scene/PrefabCache.h"

#include "platform/assets/Assets.h"
#include "platform/core/Engine.h"
#include "platform/scene/SceneLoader.h"

namespace platform {

namespace {

bool allowedCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
         c == ' ' || c == '.';
}

}  // namespace

const PrefabCache::Entry& PrefabCache::find(std::string_view name) {
  if (const auto found = entries_.find(name); found != entries_.end()) return found->second;
  // References into a std::map outlast later insertions, so a caller may hold an entry while
  // nested prefabs add theirs.
  return entries_.emplace(std::string(name), load(name)).first->second;
}

std::string PrefabCache::nameError(std::string_view name) {
  const std::string quoted = "prefab name \"" + std::string(name) + "\"";
  if (name.empty()) return "an empty prefab name";
  // Sub-folders are fine; every segment must be a plain name, so the file stays in the prefab folder.
  std::size_t start = 0;
  // The `<=` lets a trailing slash show: "a/" gives the segment "a", then an empty one at start 2,
  // which is refused.
  while (start <= name.size()) {
    const std::size_t end = std::min(name.find('/', start), name.size());
    const std::string_view segment = name.substr(start, end - start);
    if (segment.empty() || segment == "." || segment == "..")
      return quoted +
             " must stay inside the prefab folder (no empty, \".\" or \"..\" part, no leading \"/\")";
    for (const char c : segment)
      if (!allowedCharacter(c))
        return quoted + " may hold only letters, digits, \"_\", \"-\", \".\", spaces and \"/\"";
    start = end + 1;
  }
  return {};
}

PrefabCache::Entry PrefabCache::load(std::string_view name) const {
  Entry entry;
  // A refused name leaves `fileName` empty, as no path is formed.
  if (entry.error = nameError(name); !entry.error.empty()) return entry;
  const auto file = engine_.assets().prefabPath(name);
  entry.fileName = file.filename().string();
  JsonParseResult parsed = SceneLoader::readFile(file);
  if (!parsed.document) {
    entry.error = std::move(parsed.error);
    return entry;
  }
  if (!parsed.document->root().member("object").isObject()) {
    entry.error = entry.fileName + ": needs an \"object\"";
    return entry;
  }
  entry.document = std::move(parsed.document);
  return entry;
}

}  // namespace platform
