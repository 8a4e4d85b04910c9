/*
 * Keeps the scene table and turns a name or build index into a loaded scene. loadScene only
 * records a request in pendingLoad_, which performSceneLoad carries out later; loadSceneNow acts
 * at once unless deferSceneLoads_ is set. Either way the new scene is built completely before the
 * old one is touched, so a failed build leaves the active scene in place. replaceActiveScene then
 * tears down the old scene, installs the new one and activates its roots.
 */
#include <utility>

#include "platform/assets/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/log/DebugLog.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoader.h"
#include "platform/trace/Trace.h"

namespace platform {

namespace {

/// Names the scenes there are, so a mistyped name can be put right.
template <class Table>
std::string unknownScene(std::string_view name, const Table& table) {
  std::string known;
  for (const auto& entry : table) known += (known.empty() ? "" : ", ") + entry.name;
  return "scene \"" + std::string(name) + "\" is not in the scene table (" +
         (known.empty() ? "none" : known) + ")";
}
}  // namespace

// Duplicates are not rejected; the lookups below return the entry registered first.
void Engine::registerScene(std::string name, int buildIndex) {
  sceneTable_.push_back({std::move(name), buildIndex});
}

// Gives a position rather than a pointer, which stays valid when the table grows.
std::optional<std::size_t> Engine::sceneByName(std::string_view name) const {
  for (std::size_t i = 0; i < sceneTable_.size(); ++i)
    if (sceneTable_[i].name == name) return i;
  return std::nullopt;
}

std::optional<std::size_t> Engine::sceneByIndex(int buildIndex) const {
  for (std::size_t i = 0; i < sceneTable_.size(); ++i)
    if (sceneTable_[i].buildIndex == buildIndex) return i;
  return std::nullopt;
}

int Engine::sceneIndexOf(std::string_view name) const {
  const auto entry = sceneByName(name);
  return entry ? sceneTable_[*entry].buildIndex : -1;
}

bool Engine::loadScene(std::string_view name) {
  const auto entry = sceneByName(name);
  return requestLoad(entry, entry ? std::string() : unknownScene(name, sceneTable_));
}

bool Engine::loadScene(int buildIndex) {
  return requestLoad(sceneByIndex(buildIndex), "no scene has build index " + std::to_string(buildIndex));
}

bool Engine::requestLoad(std::optional<std::size_t> entry, const std::string& unknown) {
  // A refused request leaves an earlier one of the frame standing.
  if (!entry) {
    DebugLog::error(unknown);
    return false;
  }
  // There is one slot, so the last accepted request wins: asking for A and then B in one frame
  // loads only B.
  pendingLoad_ = entry;
  return true;
}

// Returns an error text, empty when there is none. Empty does not prove that the scene has
// changed, since a deferred load returns it too.
std::string Engine::loadSceneNow(std::string_view name) {
  const auto entry = sceneByName(name);
  if (!entry) return unknownScene(name, sceneTable_);
  if (deferSceneLoads_) {
    // Replacing the scene now would free the objects the frame's loops are walking.
    DebugLog::warning("scene \"" + std::string(name) +
                      "\" asked to load at once during a frame: it loads at the frame's end");
    pendingLoad_ = entry;
    return {};
  }
  std::string error;
  auto next = buildScene(sceneTable_[*entry], error);
  if (!next) return error;
  replaceActiveScene(std::move(next));
  return {};
}

std::string Engine::loadSceneNow(int buildIndex) {
  const auto entry = sceneByIndex(buildIndex);
  if (!entry) return "no scene has build index " + std::to_string(buildIndex);
  return loadSceneNow(sceneTable_[*entry].name);
}

// Returns null and fills error on failure. The scene it returns is not yet active; activating its
// roots is up to the caller.
std::unique_ptr<Scene> Engine::buildScene(const SceneEntry& entry, std::string& error) {
  auto scene = std::make_unique<Scene>(*this, entry.name, entry.buildIndex);
  error = SceneLoader(*this).buildScene(*scene, assets_->scenePath(entry.name));
  if (error.empty()) return scene;
  // The engine lists the half-built components: sweep them before the scene goes.
  const auto roots = scene->roots();
  for (const auto& root : roots) markDestroyed(*root);
  sweep();
  return nullptr;
}

// Needs a pending request, since the slot is read unchecked. It is emptied before the build, so a
// failed load is not tried again and a request made meanwhile is kept.
void Engine::performSceneLoad() {
  // Copied: the table may grow while the scene is built.
  const SceneEntry entry = sceneTable_[*std::exchange(pendingLoad_, std::nullopt)];
  std::string error;
  auto next = buildScene(entry, error);
  if (!next) {
    DebugLog::error(error);
    if (sceneLoadFailedHook_) sceneLoadFailedHook_(entry.name, error);
    return;
  }
  replaceActiveScene(std::move(next));
}

std::vector<std::string> Engine::sceneNames() const {
  std::vector<std::string> names;
  for (const SceneEntry& entry : sceneTable_) names.push_back(entry.name);
  return names;
}

// Builds the scene, shows it and destroys it without making it active or activating its roots. The
// scene ends with this call, so inspect must not keep pointers into it.
std::string Engine::inspectScene(std::string_view name, const std::function<void(Scene&)>& inspect) {
  const auto entry = sceneByName(name);
  if (!entry) return "scene \"" + std::string(name) + "\" is not in the scene table";
  std::string error;
  auto scene = buildScene(sceneTable_[*entry], error);
  if (!scene) return error;
  inspect(*scene);
  destroyScene(*scene);
  return {};
}

void Engine::destroyScene(Scene& scene) {
  // Set for the whole sweep, so that instantiate refuses to copy prefabs into this scene and
  // addComponent marks the object it is called on.
  dyingScene_ = &scene;
  const auto roots = scene.roots();
  for (const auto& root : roots) markDestroyed(*root);
  sweep();
  dyingScene_ = nullptr;
}

void Engine::replaceActiveScene(std::unique_ptr<Scene> next) {
  // Covers teardown and activation alike: a loadSceneNow from a hook becomes a pending request
  // instead of replacing the scene halfway through the swap.
  const bool deferring = std::exchange(deferSceneLoads_, true);
  if (commitHook_) commitHook_();
  // Runs while activeScene_ is still the old scene, so its last hooks find their own objects and
  // not the new scene's.
  destroyScene(*activeScene_);
  activeScene_ = std::move(next);
  trace_->emit("scene", activeScene_->name());
  // A copy: awake may create or move roots.
  const auto roots = activeScene_->roots();
  for (const auto& root : roots) {
    // Must come first, because activateTree passes over objects still under construction.
    root->underConstruction_ = false;
    activateTree(*root);
  }
  deferSceneLoads_ = deferring;
}

// During engine teardown every scene counts as dying.
bool Engine::isDying(const Scene& scene) const {
  return tearingDown_ || &scene == dyingScene_;
}

// Without a parent the copy goes into the active scene. Returns null when that scene is dying or
// the build fails.
GameObject* Engine::instantiate(std::string_view prefabName, GameObject* parent) {
  Scene& target = parent ? parent->scene() : *activeScene_;
  if (isDying(target)) {
    DebugLog::warning("prefab '" + std::string(prefabName) + "' not copied: its scene is being unloaded");
    return nullptr;
  }
  std::string error;
  GameObject* object = SceneLoader(*this).buildPrefab(target, prefabName, parent, error);
  if (!object) {
    DebugLog::error(error);
    return nullptr;
  }
  // If the copy is inactive in the hierarchy this does nothing, and its hooks wait until it is
  // activated.
  activateTree(*object);
  return object;
}

}  // namespace platform
