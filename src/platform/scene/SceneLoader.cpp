/*
 * Turns scene and prefab JSON into game objects. buildScene and buildPrefab each take a parsed
 * document from a cache and drive a TreeBuilder in two passes: buildObject creates the objects and
 * components and queues their fields, then setAllFields works through the queue. A prefab placed
 * inside a file gets a TreeBuilder of its own, and the placement's changes are laid over the
 * finished copy. Errors found while building are thrown as LoadError by fail() and caught in these
 * two SceneLoader methods, which pass the message on as text.
 */
#include "platform/scene/SceneLoader.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "platform/assets/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/PrefabCache.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneFileCache.h"
#include "platform/scene/TreeBuilder.h"

namespace platform {

using sceneload::LoadError;
using sceneload::TreeBuilder;

namespace {

std::string pathOf(const GameObject* object) {
  return object ? object->path() : "(root)";
}

/// Children of `root` leave construction; the walk keeps its own stack, whatever the tree's depth.
void finishConstruction(GameObject& root) {
  // `root` itself leaves construction too, and before its descendants. An object's children are
  // read only after its endConstruction(), so the walk uses the list as it stands then.
  std::vector<GameObject*> open{&root};
  while (!open.empty()) {
    GameObject* object = open.back();
    open.pop_back();
    object->endConstruction();
    for (const auto& child : object->children()) open.push_back(child.get());
  }
}

}  // namespace

namespace sceneload {

// Builds one entry and, by recursion, everything below it. A null `parent` puts the object at the
// scene's root.
GameObject& TreeBuilder::buildObject(const JsonNode& data, GameObject* parent, int depth) {
  if (!data.isObject()) fail(parent, "an object entry is not a JSON object");
  // Roots have depth 0, so the deepest level allowed is kMaxObjectDepth - 1. The limit bounds this
  // method's recursion, and a placement passes its own depth on, so nested prefabs count too.
  if (depth >= SceneLoader::kMaxObjectDepth)
    fail(parent, "objects nested deeper than " + std::to_string(SceneLoader::kMaxObjectDepth) + " levels");
  // Must come before the member check: a placement has its own list, with "overrides" but without
  // "tag", "components" or "children".
  if (data.has("prefab")) return buildPrefabInstance(data, parent, depth);
  requireKnownMembers(data,
                      {"name", "tag", "active", "position", "rotation", "scale", "components", "children"},
                      parent, "an object entry");
  GameObject& object = scene_.createObject(std::string(text(data, "name", parent)), parent);
  // Starts before components are added. finishConstruction ends it after the fields are set; scene
  // roots wait for the engine.
  object.beginConstruction();
  if (data.has("tag")) object.setTag(std::string(text(data, "tag", &object)));
  if (data.has("active")) object.setActive(flag(data, "active", &object));
  placeFrom(data, object);
  if (const JsonNode components = data.member("components"); components.exists())
    addComponents(object, components);
  if (const JsonNode children = data.member("children"); children.exists()) {
    if (!children.isArray()) fail(&object, "\"children\" must be a list");
    for (std::size_t i = 0; i < children.size(); ++i) buildObject(children.at(i), &object, depth + 1);
  }
  return object;
}

// By now each object and component of the file has been created, so setFields can also meet those
// that stand later in the file than the one it fills.
void TreeBuilder::setAllFields() {
  for (const PendingFields& pending : pending_)
    setFields(*pending.object, *pending.component, pending.fields);
}

// Turns a misspelt member into an error instead of ignoring it: "postion" in an object entry stops
// the load.
void TreeBuilder::requireKnownMembers(const JsonNode& data, std::initializer_list<std::string_view> known,
                                      const GameObject* object, std::string_view what) const {
  for (std::size_t i = 0; i < data.size(); ++i) {
    const std::string_view name = data.nameAt(i);
    if (std::find(known.begin(), known.end(), name) == known.end())
      fail(object, std::string(what) + " has an unknown member \"" + std::string(name) + "\"");
  }
}

[[noreturn]] void TreeBuilder::fail(const GameObject* object, const std::string& message) const {
  // With no placement text, a bad top-level entry in a.json reads: a.json: object '(root)': an
  // object entry is not a JSON object.
  throw LoadError{fileName_ + ": " + placement_ + "object '" + pathOf(object) + "': " + message};
}
[[noreturn]] void TreeBuilder::fail(const FieldSite& site, const std::string& message) const {
  fail(site.object, "component '" + std::string(site.component->typeName()) + "': field '" +
                        std::string(site.field) + "': " + message);
}

GameObject& TreeBuilder::buildPrefabInstance(const JsonNode& data, GameObject* parent, int depth) {
  requireKnownMembers(data, {"prefab", "name", "active", "position", "rotation", "scale", "overrides"},
                      parent, "a prefab placement");
  const std::string prefabName(text(data, "prefab", parent));
  // The chain holds the prefabs now being built, outermost first. The name is added before the
  // check fails, so the message shows the whole loop, such as "A -> B -> A".
  const bool cycle = std::find(prefabChain_.begin(), prefabChain_.end(), prefabName) != prefabChain_.end();
  prefabChain_.push_back(prefabName);
  if (cycle) fail(parent, "prefab cycle: " + chainText());
  const PrefabCache::Entry& prefab = engine_.service<PrefabCache>().find(prefabName);
  if (!prefab.document) fail(parent, "prefab \"" + prefabName + "\": " + prefab.error);
  // The inner builder reports errors under the prefab's file name and keeps its own queue of
  // fields.
  TreeBuilder inner(engine_, scene_, prefab.fileName, prefabChain_);
  GameObject& root = inner.buildObject(prefab.document->root().member("object"), parent, depth);
  inner.setPrefabRoot(&root);
  // The prefab's own fields go in before the overrides below, so that an override has the last
  // word.
  inner.setAllFields();
  // Without this, the same prefab placed twice side by side would count as a cycle.
  prefabChain_.pop_back();
  if (data.has("name")) root.setName(std::string(text(data, "name", parent)));
  if (data.has("active")) root.setActive(flag(data, "active", parent));
  placeFrom(data, root);
  if (const JsonNode overrides = data.member("overrides"); overrides.exists())
    applyOverrides(overrides, root, prefabName);
  return root;
}

// Runs the overrides while `placement_` and `prefabRoot_` describe this copy, then puts the old
// values back for the rest of the outer file. A failure skips the restoring, but it also ends the
// whole load.
void TreeBuilder::applyOverrides(const JsonNode& list, GameObject& root, const std::string& prefabName) {
  // Errors name this file and the placement; paths and references stay inside the copy.
  const std::string outerPlacement =
      std::exchange(placement_, "prefab placement '" + root.path() + "' (\"" + prefabName + "\"): ");
  GameObject* const outerRoot = std::exchange(prefabRoot_, &root);
  if (!list.isArray()) fail(&root, "\"overrides\" must be a list");
  for (std::size_t i = 0; i < list.size(); ++i) applyOverride(list.at(i), root);
  prefabRoot_ = outerRoot;
  placement_ = outerPlacement;
}

void TreeBuilder::applyOverride(const JsonNode& entry, GameObject& root) {
  if (!entry.isObject()) fail(&root, "an override is not a JSON object");
  requireKnownMembers(entry, {"object", "component", "fields"}, &root, "an override");
  const std::string_view path = entry.has("object") ? text(entry, "object", &root) : std::string_view{};
  GameObject* object = path.empty() || path == "." ? &root : root.findChild(path);
  if (!object) fail(&root, "an override names no object '" + std::string(path) + "' of the prefab");
  const std::string_view typeName = text(entry, "component", object);
  const TypeInfo* type = TypeRegistry::global().find(typeName);
  // An unknown type and a type absent from the object end in the same error.
  Component* component = type ? object->getComponent(*type) : nullptr;
  if (!component)
    fail(object, "an override names component '" + std::string(typeName) + "', not on this object");
  const JsonNode fields = entry.member("fields");
  if (!fields.isObject())
    fail(object, "\"fields\" of an override of '" + std::string(typeName) + "' must be an object");
  // Set at once, not queued: the copy is complete, but objects listed after it in the outer file
  // do not exist yet.
  setFields(*object, *component, fields);
}

void TreeBuilder::placeFrom(const JsonNode& data, GameObject& object) {
  // Absent members leave the transform as it is, so a placement can move a copy and keep the
  // prefab's rotation and scale.
  if (const JsonNode position = data.member("position"); position.exists())
    object.transform().setLocalPosition(vector3(position, &object, "position"));
  if (const JsonNode rotation = data.member("rotation"); rotation.exists())
    object.transform().setLocalEulerAngles(vector3(rotation, &object, "rotation"));
  if (const JsonNode scale = data.member("scale"); scale.exists())
    object.transform().setLocalScale(vector3(scale, &object, "scale"));
}

std::string TreeBuilder::chainText() const {
  std::string chain;
  for (const std::string& name : prefabChain_) chain += (chain.empty() ? "" : " -> ") + name;
  return chain;
}

void TreeBuilder::addComponents(GameObject& object, const JsonNode& list) {
  if (!list.isArray()) fail(&object, "\"components\" must be a list");
  for (std::size_t i = 0; i < list.size(); ++i) {
    const JsonNode entry = list.at(i);
    if (!entry.isObject()) fail(&object, "a component entry is not a JSON object");
    requireKnownMembers(entry, {"type", "enabled", "fields"}, &object, "a component entry");
    const std::string_view typeName = text(entry, "type", &object);
    const TypeInfo* type = TypeRegistry::global().find(typeName);
    if (!type) fail(&object, "unknown component type '" + std::string(typeName) + "'");
    // Checked before addComponent: a type may be registered and still have no `create`.
    if (!type->create) fail(&object, "component type '" + std::string(typeName) + "' cannot be created");
    Component* component = object.addComponent(*type);
    if (entry.has("enabled")) component->setEnabled(flag(entry, "enabled", &object));
    if (const JsonNode fields = entry.member("fields"); fields.exists()) {
      if (!fields.isObject())
        fail(&object, "\"fields\" of '" + std::string(typeName) + "' must be an object");
      pending_.push_back({&object, component, fields});
    }
  }
}

std::string_view TreeBuilder::text(const JsonNode& data, const char* key, const GameObject* at) const {
  const auto value = data.member(key).stringValue();
  if (!value) fail(at, std::string("\"") + key + "\" must be a text");
  return *value;
}

bool TreeBuilder::flag(const JsonNode& data, const char* key, const GameObject* at) const {
  const auto value = data.member(key).boolValue();
  if (!value) fail(at, std::string("\"") + key + "\" must be true or false");
  return *value;
}

glm::vec3 TreeBuilder::vector3(const JsonNode& data, const GameObject* at, const char* what) const {
  if (!data.isArray() || data.size() != 3 || !data.at(0).isNumber() || !data.at(1).isNumber() ||
      !data.at(2).isNumber())
    fail(at, std::string("\"") + what + "\" must be three numbers");
  const auto coordinate = [&](std::size_t i) {
    // Being a number is not enough: floatOf can still refuse it, and the message then says which
    // value did not fit.
    const auto value = floatOf(data.at(i));
    if (!value) fail(at, std::string("\"") + what + "\": " + outOfRange(data.at(i), "a float"));
    return *value;
  };
  return {coordinate(0), coordinate(1), coordinate(2)};
}

}  // namespace sceneload

JsonParseResult SceneLoader::readFile(const std::filesystem::path& file) {
  const auto text = Assets::readFile(file);
  if (!text) return {std::nullopt, file.filename().string() + ": cannot be read"};
  // Size and nesting limits go to the parser here, so they apply to scenes and prefabs alike.
  JsonParseResult parsed = parseJson(*text, {.maxBytes = kMaxFileBytes, .maxDepth = kMaxJsonDepth});
  if (!parsed.document) parsed.error = file.filename().string() + ": " + parsed.error;
  return parsed;
}

// Returns the error text, empty on success. Objects built before a failure are not removed here.
std::string SceneLoader::buildScene(Scene& scene, const std::filesystem::path& file) {
  const JsonParseResult& parsed = engine_.service<SceneFileCache>().read(file);
  if (!parsed.document) return parsed.error;
  const JsonNode objects = parsed.document->root().member("objects");
  if (!objects.isArray()) return file.filename().string() + ": needs an \"objects\" list";
  // Starts empty, as a scene is no prefab; buildPrefab starts with its prefab's name, so that a
  // prefab placing itself is caught at the first placement.
  std::vector<std::string> prefabChain;
  TreeBuilder builder(engine_, scene, file.filename().string(), prefabChain);
  try {
    std::vector<GameObject*> roots;
    for (std::size_t i = 0; i < objects.size(); ++i)
      roots.push_back(&builder.buildObject(objects.at(i), nullptr, 0));
    builder.setAllFields();
    // Roots stay under construction until the engine activates the scene.
    for (GameObject* root : roots)
      for (const auto& child : root->children()) finishConstruction(*child);
  } catch (const LoadError& failure) {
    return failure.message;
  }
  return {};
}

GameObject* SceneLoader::buildPrefab(Scene& scene, std::string_view prefabName, GameObject* parent,
                                     std::string& error) {
  const PrefabCache::Entry& prefab = engine_.service<PrefabCache>().find(prefabName);
  if (!prefab.document) {
    error = prefab.error;
    return nullptr;
  }
  std::vector<std::string> prefabChain{std::string(prefabName)};
  TreeBuilder builder(engine_, scene, prefab.fileName, prefabChain);
  const auto& siblings = parent ? parent->children() : scene.roots();
  // New objects are appended to `siblings`, so what stands from this index on was built by this
  // call: with 3 siblings before, the copy is at index 3. The clean-up below relies on destroy()
  // not removing entries from the list at once.
  const std::size_t siblingsBefore = siblings.size();
  GameObject* root = nullptr;
  try {
    root = &builder.buildObject(prefab.document->root().member("object"), parent, 0);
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
