#pragma once

#include <glm/vec3.hpp>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/json/JsonNode.h"
#include "platform/reflect/Value.h"

namespace platform {

class Engine;
class Scene;

/// The loader's builder of one file's object tree, private to SceneLoader: shared by the part that
/// builds objects, components and prefab copies (SceneLoader.cpp) and the part that turns JSON values
/// into field values, references and bindings (TreeBuilderValues.cpp). The file formats and rules are
/// those written in SceneLoader.h.
namespace sceneload {

/// Thrown inside the loader only, caught at its entry points, to unwind with one message.
struct LoadError {
  std::string message;
};

struct PendingFields {
  GameObject* object;
  Component* component;
  JsonNode fields;
};

/// Where a value sits, for error messages; built into text only when something fails.
struct FieldSite {
  const GameObject* object;
  const Component* component;
  std::string_view field;
};

class TreeBuilder {
 public:
  TreeBuilder(Engine& engine, Scene& scene, std::string fileName, std::vector<std::string>& prefabChain)
      : engine_(engine), scene_(scene), fileName_(std::move(fileName)), prefabChain_(prefabChain) {}

  /// `depth` counts the objects above this one, prefab copies included.
  GameObject& buildObject(const JsonNode& data, GameObject* parent, int depth);

  void setAllFields();

  void setPrefabRoot(GameObject* root) { prefabRoot_ = root; }

  /// A member the format does not know is a typing error ("childern"), not something to skip.
  void requireKnownMembers(const JsonNode& data, std::initializer_list<std::string_view> known,
                           const GameObject* object, std::string_view what) const;

  [[noreturn]] void fail(const GameObject* object, const std::string& message) const;
  [[noreturn]] void fail(const FieldSite& site, const std::string& message) const;

 private:
  /// {"prefab": name, "name"?, "active"?, "position"?/"rotation"?/"scale"?, "overrides"?}: a copy of the
  /// prefab at this place, its own references resolved inside it; the placement's transform replaces
  /// the prefab root's, and its overrides are set over the prefab's field values.
  GameObject& buildPrefabInstance(const JsonNode& data, GameObject* parent, int depth);

  /// [{"object"?: path inside the copy ("" or "." the root), "component": type, "fields": {...}}]: set
  /// after the copy's own fields, before anything of it runs; values resolve as the prefab's own do.
  void applyOverrides(const JsonNode& list, GameObject& root, const std::string& prefabName);
  void applyOverride(const JsonNode& entry, GameObject& root);

  void placeFrom(const JsonNode& data, GameObject& object);
  std::string chainText() const;
  void addComponents(GameObject& object, const JsonNode& list);

  std::string_view text(const JsonNode& data, const char* key, const GameObject* at) const;
  bool flag(const JsonNode& data, const char* key, const GameObject* at) const;
  glm::vec3 vector3(const JsonNode& data, const GameObject* at, const char* what) const;

  // Field values from JSON, in TreeBuilderValues.cpp.
  void setFields(GameObject& object, Component& component, const JsonNode& fields);

  /// A float field takes finite numbers within a float's range only: 1e39 is an error, not infinity.
  static std::optional<float> floatOf(const JsonNode& json);
  static std::optional<int> intOf(const JsonNode& json);
  static std::string outOfRange(const JsonNode& json, const char* kind);

  GameObject* resolve(std::string_view path, const FieldSite& site) const;
  Value toValue(const JsonNode& json, Value::Kind kind, Value::Kind elementKind, bool isEvent,
                const FieldSite& site) const;
  Value bindings(const JsonNode& json, const FieldSite& site) const;
  Value plainValue(const JsonNode& json, const FieldSite& site) const;

  Engine& engine_;
  Scene& scene_;
  std::string fileName_;
  std::vector<std::string>& prefabChain_;
  GameObject* prefabRoot_ = nullptr;
  std::string placement_;  ///< the placement whose overrides are being set, for error messages
  std::vector<PendingFields> pending_;
};

}  // namespace sceneload

}  // namespace platform
