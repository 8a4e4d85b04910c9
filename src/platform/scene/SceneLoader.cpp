#include "platform/scene/SceneLoader.h"

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "platform/assets/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/reflect/TypeRegistry.h"

namespace platform {

namespace {

using Json = nlohmann::ordered_json;

/// Thrown inside the loader only, caught at its entry points, to unwind with one message.
struct LoadError {
  std::string message;
};

struct PendingFields {
  GameObject* object;
  Component* component;
  const Json* fields;
};

class TreeBuilder {
 public:
  TreeBuilder(Engine& engine, Scene& scene, std::string fileName, GameObject* prefabRoot)
      : engine_(engine), scene_(scene), fileName_(std::move(fileName)), prefabRoot_(prefabRoot) {}

  GameObject& buildObject(const Json& data, GameObject* parent) {
    if (!data.is_object()) fail(parent ? parent->path() : "(root)", "an object entry is not a JSON object");
    if (data.contains("prefab")) return buildPrefabInstance(data, parent);
    const std::string name = text(data, "name", parent ? parent->path() + "/?" : "?");
    GameObject& object = scene_.createObject(name, parent);
    object.beginConstruction();
    const std::string where = object.path();
    if (data.contains("tag")) object.setTag(text(data, "tag", where));
    if (data.contains("active")) object.setActive(flag(data, "active", where));
    if (data.contains("position")) object.transform().setLocalPosition(vector3(data["position"], where, "position"));
    if (data.contains("rotation"))
      object.transform().setLocalEulerAngles(vector3(data["rotation"], where, "rotation"));
    if (data.contains("scale")) object.transform().setLocalScale(vector3(data["scale"], where, "scale"));
    if (data.contains("components")) addComponents(object, data["components"], where);
    if (data.contains("children")) {
      if (!data["children"].is_array()) fail(where, "\"children\" must be a list");
      for (const Json& child : data["children"]) buildObject(child, &object);
    }
    return object;
  }

  void setAllFields() {
    for (const PendingFields& pending : pending_) {
      for (const auto& [name, json] : pending.fields->items()) {
        const std::string where = pending.object->path();
        const std::string context = "component '" + std::string(pending.component->typeName()) + "': field '" + name + "'";
        const FieldInfo* field = pending.component->typeInfo().field(name);
        if (!field) fail(where, "component '" + std::string(pending.component->typeName()) + "' has no field '" + name + "'");
        const Value value = toValue(json, field->kind, field->elementKind, field->isEvent, where, context);
        if (std::string error = field->set(*pending.component, value); !error.empty()) fail(where, context + ": " + error);
      }
    }
  }

  [[noreturn]] void fail(const std::string& objectPath, const std::string& message) const {
    throw LoadError{fileName_ + ": object '" + objectPath + "': " + message};
  }

 private:
  /// {"prefab": name, "name"?: text, "active"?: bool}: a copy of the prefab at this place, its own
  /// references resolved inside it.
  GameObject& buildPrefabInstance(const Json& data, GameObject* parent) {
    const std::string where = parent ? parent->path() : "(root)";
    const std::string prefabName = text(data, "prefab", where);
    const auto file = engine_.assets().prefabPath(prefabName);
    const auto prefab = readJsonOrFail(file, where);
    TreeBuilder inner(engine_, scene_, file.filename().string(), nullptr);
    GameObject& root = inner.buildObject(prefab["object"], parent);
    inner.setPrefabRoot(&root);
    inner.setAllFields();
    if (data.contains("name")) root.setName(text(data, "name", where));
    if (data.contains("active")) root.setActive(flag(data, "active", where));
    return root;
  }

  Json readJsonOrFail(const std::filesystem::path& file, const std::string& where) const {
    const auto content = Assets::readFile(file);
    if (!content) fail(where, "prefab file " + file.filename().string() + " cannot be read");
    Json json = Json::parse(*content, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("object"))
      fail(where, "prefab file " + file.filename().string() + " is not a valid prefab");
    return json;
  }

  void addComponents(GameObject& object, const Json& list, const std::string& where) {
    if (!list.is_array()) fail(where, "\"components\" must be a list");
    for (const Json& entry : list) {
      if (!entry.is_object()) fail(where, "a component entry is not a JSON object");
      const std::string typeName = text(entry, "type", where);
      const TypeInfo* type = TypeRegistry::global().find(typeName);
      if (!type) fail(where, "unknown component type '" + typeName + "'");
      if (!type->create) fail(where, "component type '" + typeName + "' cannot be created");
      Component* component = object.addComponent(*type);
      if (entry.contains("enabled")) component->setEnabled(flag(entry, "enabled", where));
      if (entry.contains("fields")) {
        if (!entry["fields"].is_object()) fail(where, "\"fields\" of '" + typeName + "' must be an object");
        pending_.push_back({&object, component, &entry["fields"]});
      }
    }
  }

  std::string text(const Json& data, const char* key, const std::string& where) const {
    if (!data.contains(key) || !data[key].is_string()) fail(where, std::string("\"") + key + "\" must be a text");
    return data[key].get<std::string>();
  }

  bool flag(const Json& data, const char* key, const std::string& where) const {
    if (!data[key].is_boolean()) fail(where, std::string("\"") + key + "\" must be true or false");
    return data[key].get<bool>();
  }

  glm::vec3 vector3(const Json& data, const std::string& where, const char* what) const {
    if (!data.is_array() || data.size() != 3 || !data[0].is_number() || !data[1].is_number() || !data[2].is_number())
      fail(where, std::string("\"") + what + "\" must be three numbers");
    return {data[0].get<float>(), data[1].get<float>(), data[2].get<float>()};
  }

  GameObject* resolve(const std::string& path, const std::string& where, const std::string& context) const {
    GameObject* found = nullptr;
    if (prefabRoot_) found = path == "." ? prefabRoot_ : prefabRoot_->findChild(path);
    else found = scene_.findPath(path);
    if (!found) fail(where, context + ": no object '" + path + "'");
    return found;
  }

  Value toValue(const Json& json, Value::Kind kind, Value::Kind elementKind, bool isEvent, const std::string& where,
                const std::string& context) const {
    if (json.is_null()) return {};
    if (isEvent) return bindings(json, where, context);
    switch (kind) {
      case Value::Kind::Bool:
        if (json.is_boolean()) return json.get<bool>();
        break;
      case Value::Kind::Int:
        if (json.is_number_integer()) return json.get<int>();
        if (json.is_string()) return json.get<std::string>();  // an enumeration member's name
        break;
      case Value::Kind::Float:
        if (json.is_number()) return json.get<float>();
        break;
      case Value::Kind::Text:
        if (json.is_string()) return json.get<std::string>();
        break;
      case Value::Kind::Object:
      case Value::Kind::Component:
        if (json.is_string()) return resolve(json.get<std::string>(), where, context);
        break;
      case Value::Kind::List:
        if (json.is_array()) {
          std::vector<Value> list;
          for (const Json& entry : json) list.push_back(toValue(entry, elementKind, Value::Kind::None, false, where, context));
          return list;
        }
        break;
      case Value::Kind::None: break;
    }
    fail(where, context + ": expected " + std::string(valueKindName(kind)) + ", found " + json.dump());
  }

  Value bindings(const Json& json, const std::string& where, const std::string& context) const {
    if (!json.is_array()) fail(where, context + ": expected a list of bindings");
    std::vector<Value> list;
    for (const Json& entry : json) {
      if (!entry.is_object()) fail(where, context + ": a binding must be an object");
      std::vector<Value> arguments;
      if (entry.contains("args")) {
        if (!entry["args"].is_array()) fail(where, context + ": \"args\" must be a list");
        for (const Json& argument : entry["args"]) arguments.push_back(plainValue(argument, where, context));
      }
      const bool passValue = entry.contains("passValue") && entry["passValue"].is_boolean() && entry["passValue"].get<bool>();
      list.push_back(std::vector<Value>{resolve(text(entry, "target", where), where, context),
                                        text(entry, "component", where), text(entry, "operation", where),
                                        Value(std::move(arguments)), passValue});
    }
    return list;
  }

  Value plainValue(const Json& json, const std::string& where, const std::string& context) const {
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_number_integer()) return json.get<int>();
    if (json.is_number()) return json.get<float>();
    if (json.is_string()) return json.get<std::string>();
    fail(where, context + ": an argument must be a bool, number or text");
  }

  Engine& engine_;
  Scene& scene_;
  std::string fileName_;
  GameObject* prefabRoot_;
  std::vector<PendingFields> pending_;

 public:
  void setPrefabRoot(GameObject* root) { prefabRoot_ = root; }
};

std::optional<Json> readJson(const std::filesystem::path& file, std::string& error) {
  const auto text = Assets::readFile(file);
  if (!text) {
    error = file.string() + ": cannot be read";
    return std::nullopt;
  }
  Json json = Json::parse(*text, nullptr, false);
  if (json.is_discarded()) {
    error = file.string() + ": is not valid JSON";
    return std::nullopt;
  }
  return json;
}

void finishConstruction(GameObject& root) {
  root.endConstruction();
  for (const auto& child : root.children()) finishConstruction(*child);
}

}  // namespace

std::string SceneLoader::buildScene(Scene& scene, const std::filesystem::path& file) {
  std::string error;
  const auto json = readJson(file, error);
  if (!json) return error;
  TreeBuilder builder(engine_, scene, file.filename().string(), nullptr);
  try {
    if (!json->is_object() || !json->contains("objects") || !(*json)["objects"].is_array())
      return file.filename().string() + ": needs an \"objects\" list";
    std::vector<GameObject*> roots;
    for (const Json& object : (*json)["objects"]) roots.push_back(&builder.buildObject(object, nullptr));
    builder.setAllFields();
    // Roots stay under construction until the engine activates the scene.
    for (GameObject* root : roots)
      for (const auto& child : root->children()) finishConstruction(*child);
  } catch (const LoadError& failure) {
    return failure.message;
  }
  return {};
}

GameObject* SceneLoader::buildPrefab(Scene& scene, const std::filesystem::path& file, GameObject* parent,
                                     std::string& error) {
  const auto json = readJson(file, error);
  if (!json) return nullptr;
  TreeBuilder builder(engine_, scene, file.filename().string(), nullptr);
  const auto& siblings = parent ? parent->children() : scene.roots();
  const std::size_t siblingsBefore = siblings.size();
  GameObject* root = nullptr;
  try {
    if (!json->is_object() || !json->contains("object")) {
      error = file.filename().string() + ": needs an \"object\"";
      return nullptr;
    }
    root = &builder.buildObject((*json)["object"], parent);
    builder.setPrefabRoot(root);
    builder.setAllFields();
  } catch (const LoadError& failure) {
    error = failure.message;
    // The copy may have failed deep inside, before its root was handed back: take away all it built.
    for (std::size_t i = siblingsBefore; i < siblings.size(); ++i) engine_.destroy(*siblings[i]);
    return nullptr;
  }
  finishConstruction(*root);
  return root;
}

}  // namespace platform
