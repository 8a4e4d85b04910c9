#pragma once

#include <filesystem>
#include <string>

namespace platform {

class Engine;
class GameObject;
class Scene;

/// Builds scenes and prefabs from their files through the reflection table. Nothing runs while a tree
/// is built: hooks start once the whole tree and every field are set. Every reference is checked; the
/// first fault is returned as one error naming the file, the object and the field.
///
/// Scene file: {"objects": [OBJECT...]}; prefab file: {"object": OBJECT}. Where an OBJECT may stand,
/// {"prefab": name, "name"?: text, "active"?: bool} places a copy of a prefab.
/// OBJECT: {"name": text, "tag"?: text, "active"?: bool, "position"?/"rotation"?/"scale"?: [x, y, z]
///          (rotation as Euler degrees), "components"?: [COMPONENT...], "children"?: [OBJECT...]}
/// COMPONENT: {"type": registered type name, "enabled"?: bool, "fields"?: {name: VALUE}}
/// VALUE: per the field's kind: bool, number, text (also enumeration member names, clip and sprite
/// names), a path to an object ("Canvas/Menu/Play"; in a prefab relative to its root, "." the root
/// itself; null for none), a list of these, or for events a list of bindings
/// {"target": path, "component": type, "operation": name, "args"?: [...], "passValue"?: bool}.
class SceneLoader {
 public:
  explicit SceneLoader(Engine& engine) : engine_(engine) {}

  /// Returns the error, empty on success. On failure the scene holds whatever was built (discard it).
  std::string buildScene(Scene& scene, const std::filesystem::path& file);
  /// The prefab's root object, under `parent` (or at the scene root), not yet activated; null on error.
  GameObject* buildPrefab(Scene& scene, const std::filesystem::path& file, GameObject* parent, std::string& error);

 private:
  Engine& engine_;
};

}  // namespace platform
