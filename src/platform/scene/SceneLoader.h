#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/json/JsonReader.h"

namespace platform {

class Engine;
class GameObject;
class Scene;

/// Builds scenes and prefabs from their files through the reflection table. Nothing runs while a tree
/// is built: hooks start once the whole tree and every field are set. Every reference is checked; the
/// first fault is returned as one error naming the file, the object and the field.
///
/// Scene file: {"objects": [OBJECT...]}; prefab file: {"object": OBJECT}. Where an OBJECT may stand,
/// {"prefab": name, "name"?: text, "active"?: bool, "position"?/"rotation"?/"scale"?: [x, y, z],
///  "overrides"?: [OVERRIDE...]} places a copy of a prefab (the placement's transform replaces the
/// prefab root's).
/// OVERRIDE: {"object"?: path inside the copy ("" or "." or none: its root), "component": type name
///            (the first component of that type on the object), "fields": {name: VALUE}}
///   sets those fields of the copy over the prefab's own values, in list order, before any of the
///   copy's hooks run (the moment its own fields are set). Paths and references in an override resolve
///   inside the copy, as the prefab's own references do, so an override reaches only its placement's
///   tree (nested copies in it included). Copies nested in a prefab take their own placements'
///   overrides first, so the placement nearest the scene file has the last word. An unknown object
///   path, a component not on that object, an unknown field or a value of the wrong kind is an error
///   naming the file, the placement and the object.
/// OBJECT: {"name": text, "tag"?: text, "active"?: bool, "position"?/"rotation"?/"scale"?: [x, y, z]
///          (rotation as Euler degrees), "components"?: [COMPONENT...], "children"?: [OBJECT...]}
/// COMPONENT: {"type": registered type name, "enabled"?: bool, "fields"?: {name: VALUE}}
/// VALUE: per the field's kind: bool, number, text (also enumeration member names, clip and sprite
/// names), a path to an object ("Canvas/Menu/Play"; in a prefab relative to its root, "." the root
/// itself; null for none), a list of these, or for events a list of bindings
/// {"target": path, "component": type, "operation": name, "args"?: [...], "passValue"?: bool}.
///
/// Rules every file follows (scene and prefab files are read by the same JSON reader as the SDK's):
/// - Strict JSON in UTF-8, at most kMaxFileBytes; a syntax or encoding fault names its line and column.
/// - An object entry, prefab placement or component entry holds only the members written above: an
///   unknown one (a typo such as "childern") is an error, not something skipped.
/// - Containers nested at most kMaxJsonDepth deep in one file (shipped scenes need 13), and objects at
///   most kMaxObjectDepth deep counting prefab copies, so no file can exhaust the stack.
/// - A member name repeated within one JSON object keeps its first value (as in the SDK's files).
/// - An int field takes a whole number from -2147483648 to 2147483647; a float field a finite number
///   within a float's range (1e39 is an error, never infinity); anything else is an error naming the
///   file, object and field.
/// - An enumeration field takes a member's name, or a number that is one of the members' values; any
///   other number is an error.
/// - A prefab name is a path inside the prefab folder: segments of letters, digits, "_", "-", ".",
///   spaces, split by "/", none empty, "." or ".."; so no absolute path, no "..", no backslash.
/// - A prefab that places a copy of itself, directly or through others, is an error naming the chain
///   ("prefab cycle: A -> B -> A").
/// Prefab files are read and parsed once per engine (PrefabCache); later copies reuse the parse.
class SceneLoader {
 public:
  static constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;
  static constexpr int kMaxJsonDepth = 64;
  static constexpr int kMaxObjectDepth = 64;

  explicit SceneLoader(Engine& engine) : engine_(engine) {}

  /// Returns the error, empty on success. On failure the scene holds whatever was built (discard it).
  std::string buildScene(Scene& scene, const std::filesystem::path& file);
  /// A copy of the prefab named `prefabName`, under `parent` (or at the scene root), not yet
  /// activated; null on error (nothing of it is left behind).
  GameObject* buildPrefab(Scene& scene, std::string_view prefabName, GameObject* parent, std::string& error);

  /// Reads and parses a scene or prefab file under the rules above; errors begin with the file's name.
  static JsonParseResult readFile(const std::filesystem::path& file);

 private:
  Engine& engine_;
};

}  // namespace platform
