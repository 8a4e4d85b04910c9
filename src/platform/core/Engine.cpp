#include "platform/core/Engine.h"

#include <algorithm>
#include <unordered_set>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/NoHttpClient.h"
#include "platform/scene/SceneLoader.h"

namespace platform {

namespace {
Engine* currentEngine = nullptr;

/// Names the scenes there are, so a mistyped name can be put right.
template <class Table>
std::string unknownScene(std::string_view name, const Table& table) {
  std::string known;
  for (const auto& entry : table) known += (known.empty() ? "" : ", ") + entry.name;
  return "scene \"" + std::string(name) + "\" is not in the scene table (" +
         (known.empty() ? "none" : known) + ")";
}
}  // namespace

Engine* Engine::current() {
  return currentEngine;
}

Engine::Engine(EngineSettings settings)
    : clock_(settings.clock ? std::move(settings.clock) : std::make_unique<SimulatedFrameClock>()),
      random_(settings.seed),
      device_(std::move(settings.device)),
      assets_(std::move(settings.assets)),
      trace_(time_),
      logSink_(trace_),
      persistentScene_(*this, "DontDestroyOnLoad", -1),
      activeScene_(std::make_unique<Scene>(*this, "", -1)) {
  currentEngine = this;
  setHttpClient(std::move(settings.http));
  DebugLog::addSink(&logSink_);
  application_.setTraceHook(
      [this](const char* kind, const std::string& details) { trace_.emit(kind, details); });
  audio_.setPlayHook([this](const char* kind, const std::string& clip) { trace_.emit(kind, clip); });
}

Engine::~Engine() {
  tearDown();
  DebugLog::removeSink(&logSink_);
  routines_.clear();
  pendingStart_.clear();
  activeScene_.reset();
  serviceOrder_.clear();
  services_.clear();
  if (currentEngine == this) currentEngine = nullptr;
}

void Engine::tearDown() {
  tearingDown_ = true;
  deferSceneLoads_ = true;
  destroyScene(*activeScene_);
  destroyScene(persistentScene_);
  pendingLoad_.reset();
}

void Engine::setHttpClient(std::unique_ptr<HttpClient> client) {
  http_ = client ? std::move(client) : std::make_unique<NoHttpClient>();
}

// --- scenes ---------------------------------------------------------------------------------------

void Engine::registerScene(std::string name, int buildIndex) {
  sceneTable_.push_back({std::move(name), buildIndex});
}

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
  pendingLoad_ = entry;
  return true;
}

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

std::unique_ptr<Scene> Engine::buildScene(const SceneEntry& entry, std::string& error) {
  auto scene = std::make_unique<Scene>(*this, entry.name, entry.buildIndex);
  error = SceneLoader(*this).buildScene(*scene, assets_.scenePath(entry.name));
  if (error.empty()) return scene;
  // The engine lists the half-built components: sweep them before the scene goes.
  const auto roots = scene->roots();
  for (const auto& root : roots) markDestroyed(*root);
  sweep();
  return nullptr;
}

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
  dyingScene_ = &scene;
  const auto roots = scene.roots();
  for (const auto& root : roots) markDestroyed(*root);
  sweep();
  dyingScene_ = nullptr;
}

void Engine::replaceActiveScene(std::unique_ptr<Scene> next) {
  const bool deferring = std::exchange(deferSceneLoads_, true);
  if (commitHook_) commitHook_();
  destroyScene(*activeScene_);
  activeScene_ = std::move(next);
  trace_.emit("scene", activeScene_->name());
  // A copy: awake may create or move roots.
  const auto roots = activeScene_->roots();
  for (const auto& root : roots) {
    root->underConstruction_ = false;
    activateTree(*root);
  }
  deferSceneLoads_ = deferring;
}

bool Engine::isDying(const Scene& scene) const {
  return tearingDown_ || &scene == dyingScene_;
}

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
  activateTree(*object);
  return object;
}

// --- objects --------------------------------------------------------------------------------------

void Engine::componentAdded(Component& component) {
  allComponents_.push_back(&component);
  byType_.add(component);
  const unsigned hooks = component.typeInfo().hooks;
  if (hooks & kHookUpdate) updateList_.add(component);
  if (hooks & kHookLateUpdate) lateUpdateList_.add(component);
  if (hooks & kHookFixedUpdate) fixedUpdateList_.add(component);
  if (hooks & kHookAnimatorIK) animatorIKList_.add(component);
}

void Engine::componentEnabled(Component& component) {
  if (!component.awoken_) {
    component.awoken_ = true;
    component.awake();
  }
  // awake may have disabled or deactivated it.
  if (!component.enabled_ || component.enabledCalled_ || !component.gameObject().activeInHierarchy() ||
      component.destroyPending_)
    return;
  component.enabledCalled_ = true;
  if (component.parked_)
    for (HookList* list : hookLists()) list->unpark(component);
  component.onEnable();
  if (!component.started_) pendingStart_.push_back(&component);
}

void Engine::activateTree(GameObject& root) {
  // Depth first, parents before children, with an explicit stack: trees may be very deep. Owners are
  // held so that a hook destroying or moving objects cannot free one that is still to be visited, and
  // loads asked by the hooks wait for the frame's end.
  const bool deferring = std::exchange(deferSceneLoads_, true);
  std::vector<std::shared_ptr<GameObject>> stack{root.shared_from_this()};
  while (!stack.empty()) {
    const auto object = std::move(stack.back());
    stack.pop_back();
    if (!object->activeInHierarchy() || object->underConstruction_ || object->destroyPending_) continue;
    // By index: hooks may add components or children.
    for (std::size_t i = 0; i < object->components_.size(); ++i) {
      Component& component = *object->components_[i];
      if (component.destroyPending_) continue;
      if (!component.awoken_) {
        component.awoken_ = true;
        component.awake();
      }
      if (component.enabled_) componentEnabled(component);
    }
    const auto& children = object->children_;
    for (auto child = children.rbegin(); child != children.rend(); ++child) stack.push_back(*child);
  }
  deferSceneLoads_ = deferring;
}

void Engine::deactivateTree(GameObject& root) {
  const bool deferring = std::exchange(deferSceneLoads_, true);
  std::vector<std::shared_ptr<GameObject>> stack{root.shared_from_this()};
  while (!stack.empty()) {
    const auto object = std::move(stack.back());
    stack.pop_back();
    for (std::size_t i = 0; i < object->components_.size(); ++i) {
      Component& component = *object->components_[i];
      if (!component.enabledCalled_) continue;
      component.enabledCalled_ = false;
      parkDue_ = true;
      routines_.stopAll(&component);
      component.onDisable();
    }
    const auto& children = object->children_;
    for (auto child = children.rbegin(); child != children.rend(); ++child) stack.push_back(*child);
  }
  deferSceneLoads_ = deferring;
}

void Engine::markDestroyed(GameObject& root) {
  if (root.destroyPending_) return;
  // Queued children before parents, siblings in order: the order of the sweep's hooks.
  struct Visit {
    GameObject* object;
    std::size_t nextChild;
  };
  std::vector<Visit> stack{{&root, 0}};
  root.destroyPending_ = true;
  while (!stack.empty()) {
    Visit& visit = stack.back();
    GameObject& object = *visit.object;
    if (visit.nextChild == 0) {
      for (const auto& component : object.components_) {
        component->destroyPending_ = true;
        routines_.stopAll(component.get());
        delayedCalls_.cancel(component.get(), {});
      }
    }
    if (visit.nextChild < object.children_.size()) {
      GameObject& child = *object.children_[visit.nextChild++];
      if (child.destroyPending_) continue;
      child.destroyPending_ = true;
      stack.push_back({&child, 0});
      continue;
    }
    destroyQueue_.push_back(object.shared_from_this());
    stack.pop_back();
  }
}

void Engine::destroy(GameObject& object) {
  markDestroyed(object);
}

void Engine::destroy(Component& component) {
  if (component.destroyPending_) return;
  component.destroyPending_ = true;
  routines_.stopAll(&component);
  delayedCalls_.cancel(&component, {});
  componentDestroyQueue_.push_back(component.shared_from_this());
}

void Engine::dontDestroyOnLoad(GameObject& object) {
  if (&object.scene() == &persistentScene_) return;
  if (object.parent()) {
    DebugLog::warning("only root objects survive scene loads; detaching '" + object.name() + "'");
    object.setParent(nullptr);
  }
  auto owned = object.scene().releaseRoot(object);
  moveSubtreeTo(object, persistentScene_);
  persistentScene_.adoptRoot(std::move(owned));
}

void Engine::moveSubtreeTo(GameObject& root, Scene& scene) {
  // Iterative, and one pass per scene left: subtrees may be deep and large.
  std::vector<GameObject*> moving;
  std::vector<GameObject*> stack{&root};
  while (!stack.empty()) {
    GameObject* object = stack.back();
    stack.pop_back();
    if (object->scene_ != &scene) moving.push_back(object);
    for (const auto& child : object->children_) stack.push_back(child.get());
  }
  if (moving.empty()) return;
  std::unordered_set<const GameObject*> gone(moving.begin(), moving.end());
  std::vector<Scene*> left;
  for (GameObject* object : moving)
    if (std::find(left.begin(), left.end(), object->scene_) == left.end()) left.push_back(object->scene_);
  for (Scene* from : left)
    std::erase_if(from->objects_, [&](const GameObject* o) { return gone.contains(o); });
  // Creation order is kept: the newcomers slot in by serial.
  const auto bySerial = [](const GameObject* a, const GameObject* b) { return a->serial() < b->serial(); };
  std::sort(moving.begin(), moving.end(), bySerial);
  const auto middle = static_cast<std::ptrdiff_t>(scene.objects_.size());
  for (GameObject* object : moving) {
    object->scene_ = &scene;
    scene.objects_.push_back(object);
  }
  std::inplace_merge(scene.objects_.begin(), scene.objects_.begin() + middle, scene.objects_.end(), bySerial);
}

template <class Match>
GameObject* Engine::firstLiveObject(Match match) const {
  for (const Scene* scene : {&persistentScene_, static_cast<const Scene*>(activeScene_.get())})
    for (GameObject* object : scene->objects())
      if (!object->isBeingDestroyed() && match(*object)) return object;
  return nullptr;
}

GameObject* Engine::findObject(std::string_view name) const {
  return firstLiveObject([&](const GameObject& object) { return object.name() == name; });
}

GameObject* Engine::findWithTag(std::string_view tag) const {
  return firstLiveObject([&](const GameObject& object) { return object.tag() == tag; });
}

std::vector<GameObject*> Engine::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  firstLiveObject([&](GameObject& object) {
    if (object.tag() == tag) found.push_back(&object);
    return false;
  });
  return found;
}

std::vector<Component*> Engine::findable(const TypeInfo& type) const {
  std::vector<Component*> found = byType_.instancesOf(type);
  std::erase_if(found, [this](const Component* component) {
    const GameObject& object = component->gameObject();
    return component->isBeingDestroyed() || object.isBeingDestroyed() ||
           (&object.scene() != &persistentScene_ && &object.scene() != activeScene_.get());
  });
  return found;
}

bool Engine::foundBefore(const Component* a, const Component* b) const {
  // findObject's order: survivors first, then by object creation, then in the object's component order.
  const GameObject& first = a->gameObject();
  const GameObject& second = b->gameObject();
  const bool firstSurvives = &first.scene() == &persistentScene_;
  const bool secondSurvives = &second.scene() == &persistentScene_;
  if (firstSurvives != secondSurvives) return firstSurvives;
  if (first.serial() != second.serial()) return first.serial() < second.serial();
  return a->serial_ < b->serial_;
}

Component* Engine::findFirst(const TypeInfo& type) const {
  const std::vector<Component*> found = findable(type);
  const auto first =
      std::min_element(found.begin(), found.end(),
                       [this](const Component* a, const Component* b) { return foundBefore(a, b); });
  return first == found.end() ? nullptr : *first;
}

std::vector<Component*> Engine::findAll(const TypeInfo& type) const {
  std::vector<Component*> found = findable(type);
  std::sort(found.begin(), found.end(),
            [this](const Component* a, const Component* b) { return foundBefore(a, b); });
  return found;
}

// --- contacts -------------------------------------------------------------------------------------

void Engine::report(Contact::Kind kind, GameObject& self, GameObject& other) {
  contacts_.push_back({kind, self.shared_from_this(), other.shared_from_this()});
}

void Engine::reportTriggerEnter(GameObject& self, GameObject& other) {
  report(Contact::Kind::TriggerEnter, self, other);
}
void Engine::reportTriggerStay(GameObject& self, GameObject& other) {
  report(Contact::Kind::TriggerStay, self, other);
}
void Engine::reportTriggerExit(GameObject& self, GameObject& other) {
  report(Contact::Kind::TriggerExit, self, other);
}
void Engine::reportCollisionEnter(GameObject& self, GameObject& other) {
  report(Contact::Kind::CollisionEnter, self, other);
}
void Engine::reportCollisionStay(GameObject& self, GameObject& other) {
  report(Contact::Kind::CollisionStay, self, other);
}
void Engine::reportCollisionExit(GameObject& self, GameObject& other) {
  report(Contact::Kind::CollisionExit, self, other);
}

void Engine::dispatchContacts() {
  auto contacts = std::move(contacts_);
  contacts_.clear();
  for (const Contact& contact : contacts) {
    auto self = contact.self.lock();
    auto other = contact.other.lock();
    if (!self || !other || !self->activeInHierarchy()) continue;
    for (std::size_t i = 0; i < self->components_.size(); ++i) {
      Component& component = *self->components_[i];
      if (component.isActiveAndEnabled() && !component.destroyPending_) deliver(contact, component, *other);
    }
  }
}

void Engine::deliver(const Contact& contact, Component& component, GameObject& other) {
  switch (contact.kind) {
    case Contact::Kind::TriggerEnter: component.onTriggerEnter(other); break;
    case Contact::Kind::TriggerStay: component.onTriggerStay(other); break;
    case Contact::Kind::TriggerExit: component.onTriggerExit(other); break;
    case Contact::Kind::CollisionEnter: component.onCollisionEnter(other); break;
    case Contact::Kind::CollisionStay: component.onCollisionStay(other); break;
    case Contact::Kind::CollisionExit: component.onCollisionExit(other); break;
  }
}

// --- the loop -------------------------------------------------------------------------------------

void Engine::runFrame() {
  const bool deferring = std::exchange(deferSceneLoads_, true);
  time_.beginFrame(clock_->nextFrameDelta());
  input_.beginFrame();
  for (std::size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->onInput();
  startPending();
  fixedSteps();
  updateList_.forEach([](Component& c) { c.update(); });
  delayedCalls_.runDue(time_.time());
  routines_.resumeDue(time_);
  for (std::size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->onFrame();
  animatorIKList_.forEach([](Component& c) { c.onAnimatorIK(0); });
  lateUpdateList_.forEach([](Component& c) { c.lateUpdate(); });
  endOfFrame();
  deferSceneLoads_ = deferring;
}

void Engine::startPending() {
  const std::size_t count = pendingStart_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = pendingStart_[i];
    if (!component || component->started_ || component->destroyPending_ || !component->isActiveAndEnabled())
      continue;
    component->started_ = true;
    pendingStart_[i] = nullptr;
    component->start();
  }
  // Those that were not active stay queued: they start when first enabled.
  std::erase_if(pendingStart_, [](Component* c) { return c == nullptr || c->started_; });
}

void Engine::fixedSteps() {
  fixedAccumulator_ += time_.deltaTime();
  int steps = 0;
  while (fixedAccumulator_ + Time::kTolerance >= Time::kFixedDeltaTime) {
    if (steps++ == kMaxFixedStepsPerFrame) {
      fixedAccumulator_ = 0;  // the stall's excess is dropped, not carried into the next frames
      return;
    }
    fixedAccumulator_ -= Time::kFixedDeltaTime;
    fixedUpdateList_.forEach([](Component& c) { c.fixedUpdate(); });
    for (std::size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->fixedStep();
    dispatchContacts();
  }
}

void Engine::endOfFrame() {
  sweep();
  if (pendingLoad_) performSceneLoad();
  if (std::exchange(parkDue_, false))
    for (HookList* list : hookLists()) list->parkInactive();
  if (commitHook_) commitHook_();
  if (application_.quitRequested()) quit();
}

void Engine::sweep() {
  // Hooks may destroy more (or make objects born destroyed): sweep until nothing is left.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    auto objects = std::move(destroyQueue_);
    destroyQueue_.clear();
    auto components = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();

    for (const auto& component : components) runDisableAndDestroy(*component);
    for (const auto& object : objects)
      for (std::size_t i = 0; i < object->components_.size(); ++i)
        runDisableAndDestroy(*object->components_[i]);

    auto dead = [](Component* c) { return c->destroyPending_; };
    std::erase_if(allComponents_, dead);
    std::erase_if(pendingStart_, [](Component* c) { return c == nullptr || c->destroyPending_; });
    for (HookList* list : hookLists()) list->eraseDestroyed();
    for (const auto& component : components) byType_.noteDestroyed(*component);
    for (const auto& object : objects)
      for (const auto& component : object->components_) byType_.noteDestroyed(*component);
    byType_.eraseDestroyed();

    for (const auto& component : components) {
      auto& list = component->owner_->components_;
      std::erase_if(list, [&](const auto& c) { return c == component; });
    }
    removeFromScenes(objects);
    for (const auto& object : objects)
      if (object->parent_ && !object->parent_->destroyPending_) object->detachFromParent();
    // The last shared owners go here; weak references now read as absent.
  }
}

void Engine::removeFromScenes(const std::vector<std::shared_ptr<GameObject>>& objects) {
  // One pass per scene, not one per object: a big sweep would otherwise cost its size squared.
  std::unordered_set<const GameObject*> gone;
  std::vector<Scene*> scenes;
  for (const auto& object : objects) {
    gone.insert(object.get());
    if (std::find(scenes.begin(), scenes.end(), &object->scene()) == scenes.end())
      scenes.push_back(&object->scene());
  }
  for (Scene* scene : scenes) {
    std::erase_if(scene->objects_, [&](const GameObject* o) { return gone.contains(o); });
    std::erase_if(scene->roots_, [&](const auto& root) { return gone.contains(root.get()); });
  }
}

void Engine::runDisableAndDestroy(Component& component) {
  if (component.enabledCalled_) {
    component.enabledCalled_ = false;
    component.onDisable();
  }
  // Cleared so that a component destroyed both alone and with its object hears onDestroy once.
  if (std::exchange(component.awoken_, false)) component.onDestroy();
}

void Engine::broadcast(const std::function<void(Component&)>& call) {
  const bool deferring = std::exchange(deferSceneLoads_, true);
  for (Scene* scene : {&persistentScene_, activeScene_.get()}) {
    const auto objects = scene->objects();
    for (GameObject* object : objects) {
      const auto components = object->components();
      for (const auto& component : components)
        if (component->awoken_ && !component->destroyPending_) call(*component);
    }
  }
  deferSceneLoads_ = deferring;
}

void Engine::setApplicationPaused(bool paused) {
  broadcast([paused](Component& c) { c.onApplicationPause(paused); });
  if (commitHook_) commitHook_();
}

void Engine::quit() {
  if (hasQuit_) return;
  hasQuit_ = true;
  broadcast([](Component& c) { c.onApplicationQuit(); });
  if (commitHook_) commitHook_();
  trace_.emit("quit", application_.identifier());
}

}  // namespace platform
