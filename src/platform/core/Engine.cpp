#include "platform/core/Engine.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/scene/SceneLoader.h"

namespace platform {

namespace {
Engine* currentEngine = nullptr;
constexpr double kTimeTolerance = 1e-9;
}  // namespace

Engine* Engine::current() { return currentEngine; }

Engine::Engine(EngineSettings settings)
    : clock_(settings.clock ? std::move(settings.clock) : std::make_unique<SimulatedFrameClock>()),
      random_(settings.seed),
      device_(std::move(settings.device)),
      assets_(std::move(settings.assets)),
      trace_(time_),
      logSink_(*this),
      persistentScene_(*this, "DontDestroyOnLoad", -1),
      activeScene_(std::make_unique<Scene>(*this, "", -1)) {
  currentEngine = this;
  DebugLog::addSink(&logSink_);
  application_.setTraceHook([this](const char* kind, const std::string& details) { trace_.emit(kind, details); });
  audio_.setPlayHook([this](const char* kind, const std::string& clip) { trace_.emit(kind, clip); });
}

Engine::~Engine() {
  DebugLog::removeSink(&logSink_);
  // Routines may refer to components: end them before the objects go.
  routines_.clear();
  pendingStart_.clear();
  activeScene_.reset();
  serviceOrder_.clear();
  services_.clear();
  if (currentEngine == this) currentEngine = nullptr;
}

HttpClient& Engine::http() {
  if (!http_) http_ = std::make_unique<CurlHttpClient>();
  return *http_;
}

void Engine::emitToTrace(LogLevel level, std::string_view message) {
  trace_.emit(logLevelName(level), std::string(message));
}

// --- scenes ---------------------------------------------------------------------------------------

void Engine::registerScene(std::string name, int buildIndex) {
  sceneTable_.push_back({std::move(name), buildIndex});
}

const Engine::SceneEntry* Engine::sceneByName(std::string_view name) const {
  for (const SceneEntry& entry : sceneTable_)
    if (entry.name == name) return &entry;
  return nullptr;
}

const Engine::SceneEntry* Engine::sceneByIndex(int buildIndex) const {
  for (const SceneEntry& entry : sceneTable_)
    if (entry.buildIndex == buildIndex) return &entry;
  return nullptr;
}

int Engine::sceneIndexOf(std::string_view name) const {
  const SceneEntry* entry = sceneByName(name);
  return entry ? entry->buildIndex : -1;
}

bool Engine::loadScene(std::string_view name) {
  return requestLoad(sceneByName(name), "scene \"" + std::string(name) + "\" is not in the scene table");
}

bool Engine::loadScene(int buildIndex) {
  return requestLoad(sceneByIndex(buildIndex), "no scene has build index " + std::to_string(buildIndex));
}

bool Engine::requestLoad(const SceneEntry* entry, const std::string& unknown) {
  // A refused request leaves an earlier one of the frame standing.
  if (!entry) {
    DebugLog::error(unknown);
    return false;
  }
  pendingLoad_ = entry;
  return true;
}

std::string Engine::loadSceneNow(std::string_view name) {
  const SceneEntry* entry = sceneByName(name);
  if (!entry) return "scene \"" + std::string(name) + "\" is not in the scene table";
  if (walkingObjects_) {
    // Replacing the scene now would free the objects the frame's loops are walking.
    DebugLog::warning("scene \"" + std::string(name) +
                      "\" asked to load at once during a frame: it loads at the frame's end");
    pendingLoad_ = entry;
    return {};
  }
  std::string error;
  auto next = buildScene(*entry, error);
  if (!next) return error;
  replaceActiveScene(std::move(next));
  return {};
}

std::string Engine::loadSceneNow(int buildIndex) {
  const SceneEntry* entry = sceneByIndex(buildIndex);
  if (!entry) return "no scene has build index " + std::to_string(buildIndex);
  return loadSceneNow(entry->name);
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
  const SceneEntry* entry = std::exchange(pendingLoad_, nullptr);
  std::string error;
  auto next = buildScene(*entry, error);
  if (!next) {
    DebugLog::error(error);
    return;
  }
  replaceActiveScene(std::move(next));
}

void Engine::replaceActiveScene(std::unique_ptr<Scene> next) {
  if (commitHook_) commitHook_();
  for (const auto& root : activeScene_->roots()) markDestroyed(*root);
  sweep();
  activeScene_ = std::move(next);
  trace_.emit("scene", activeScene_->name());
  // A copy: awake may create or move roots.
  const auto roots = activeScene_->roots();
  for (const auto& root : roots) {
    root->underConstruction_ = false;
    activateTree(*root);
  }
}

GameObject* Engine::instantiate(std::string_view prefabName, GameObject* parent) {
  std::string error;
  GameObject* object =
      SceneLoader(*this).buildPrefab(parent ? parent->scene() : *activeScene_, prefabName, parent, error);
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
  const unsigned hooks = component.typeInfo().hooks;
  if (hooks & kHookUpdate) updateList_.push_back(&component);
  if (hooks & kHookLateUpdate) lateUpdateList_.push_back(&component);
  if (hooks & kHookFixedUpdate) fixedUpdateList_.push_back(&component);
  if (hooks & kHookAnimatorIK) animatorIKList_.push_back(&component);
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
  component.onEnable();
  if (!component.started_) pendingStart_.push_back(&component);
}

void Engine::activateTree(GameObject& root) {
  if (!root.activeInHierarchy() || root.underConstruction_ || root.destroyPending_) return;
  // By index: hooks may add components or children.
  for (std::size_t i = 0; i < root.components_.size(); ++i) {
    Component& component = *root.components_[i];
    if (component.destroyPending_) continue;
    if (!component.awoken_) {
      component.awoken_ = true;
      component.awake();
    }
    if (component.enabled_) componentEnabled(component);
  }
  for (std::size_t i = 0; i < root.children_.size(); ++i) {
    auto child = root.children_[i];
    activateTree(*child);
  }
}

void Engine::deactivateTree(GameObject& root) {
  for (std::size_t i = 0; i < root.components_.size(); ++i) {
    Component& component = *root.components_[i];
    if (!component.enabledCalled_) continue;
    component.enabledCalled_ = false;
    routines_.stopAll(&component);
    component.onDisable();
  }
  for (std::size_t i = 0; i < root.children_.size(); ++i) {
    auto child = root.children_[i];
    deactivateTree(*child);
  }
}

void Engine::markDestroyed(GameObject& object) {
  if (object.destroyPending_) return;
  object.destroyPending_ = true;
  for (const auto& component : object.components_) {
    component->destroyPending_ = true;
    routines_.stopAll(component.get());
    delayedCalls_.cancel(component.get(), {});
  }
  for (const auto& child : object.children_) markDestroyed(*child);
  destroyQueue_.push_back(object.shared_from_this());
}

void Engine::destroy(GameObject& object) { markDestroyed(object); }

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
  persistentScene_.takeTracking(object);
  persistentScene_.adoptRoot(std::move(owned));
}

GameObject* Engine::findObject(std::string_view name) const {
  for (const Scene* scene : {&persistentScene_, static_cast<const Scene*>(activeScene_.get())})
    for (GameObject* object : scene->objects())
      if (!object->isBeingDestroyed() && object->name() == name) return object;
  return nullptr;
}

Component* Engine::findFirst(const TypeInfo& type) const {
  for (const Scene* scene : {&persistentScene_, static_cast<const Scene*>(activeScene_.get())})
    for (GameObject* object : scene->objects())
      if (!object->isBeingDestroyed())
        for (const auto& component : object->components())
          if (!component->isBeingDestroyed() && type.isInstance(*component)) return component.get();
  return nullptr;
}

void Engine::reportTriggerEnter(GameObject& self, GameObject& other) {
  contacts_.push_back({Contact::Kind::TriggerEnter, self.shared_from_this(), other.shared_from_this()});
}
void Engine::reportTriggerStay(GameObject& self, GameObject& other) {
  contacts_.push_back({Contact::Kind::TriggerStay, self.shared_from_this(), other.shared_from_this()});
}
void Engine::reportCollisionEnter(GameObject& self, GameObject& other) {
  contacts_.push_back({Contact::Kind::CollisionEnter, self.shared_from_this(), other.shared_from_this()});
}

// --- the loop -------------------------------------------------------------------------------------

template <class Hook>
void Engine::forEachWithHook(std::vector<Component*>& list, Hook hook) {
  // By index and size at entry: components added during the phase wait for their start.
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = list[i];
    if (component->started_ && !component->destroyPending_ && component->isActiveAndEnabled()) hook(*component);
  }
}

void Engine::runFrame() {
  const bool walking = std::exchange(walkingObjects_, true);
  time_.beginFrame(clock_->nextFrameDelta());
  input_.beginFrame();
  startPending();
  fixedSteps();
  forEachWithHook(updateList_, [](Component& c) { c.update(); });
  delayedCalls_.runDue(time_.time());
  routines_.resumeDue(time_);
  for (std::size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->onFrame();
  forEachWithHook(animatorIKList_, [](Component& c) { c.onAnimatorIK(0); });
  forEachWithHook(lateUpdateList_, [](Component& c) { c.lateUpdate(); });
  endOfFrame();
  walkingObjects_ = walking;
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
  while (fixedAccumulator_ + kTimeTolerance >= Time::kFixedDeltaTime) {
    fixedAccumulator_ -= Time::kFixedDeltaTime;
    forEachWithHook(fixedUpdateList_, [](Component& c) { c.fixedUpdate(); });
    dispatchContacts();
  }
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
      if (!component.isActiveAndEnabled() || component.destroyPending_) continue;
      switch (contact.kind) {
        case Contact::Kind::TriggerEnter: component.onTriggerEnter(*other); break;
        case Contact::Kind::TriggerStay: component.onTriggerStay(*other); break;
        case Contact::Kind::CollisionEnter: component.onCollisionEnter(*other); break;
      }
    }
  }
}

void Engine::endOfFrame() {
  sweep();
  if (pendingLoad_) performSceneLoad();
  if (commitHook_) commitHook_();
  if (application_.quitRequested()) quit();
}

void Engine::sweep() {
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    auto objects = std::move(destroyQueue_);
    destroyQueue_.clear();
    auto components = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();

    for (const auto& component : components) finalHooks(*component);
    for (const auto& object : objects)
      for (std::size_t i = 0; i < object->components_.size(); ++i) finalHooks(*object->components_[i]);

    auto dead = [](Component* c) { return c->destroyPending_; };
    std::erase_if(allComponents_, dead);
    std::erase_if(pendingStart_, [](Component* c) { return c == nullptr || c->destroyPending_; });
    std::erase_if(updateList_, dead);
    std::erase_if(lateUpdateList_, dead);
    std::erase_if(fixedUpdateList_, dead);
    std::erase_if(animatorIKList_, dead);

    for (const auto& component : components) {
      auto& list = component->owner_->components_;
      std::erase_if(list, [&](const auto& c) { return c == component; });
    }
    for (const auto& object : objects) {
      object->scene().untrack(*object);
      if (object->parent_ && !object->parent_->destroyPending_) object->detachFromParent();
      else if (!object->parent_) object->scene().releaseRoot(*object);
    }
    // The last shared owners go here; weak references now read as absent.
  }
}

void Engine::finalHooks(Component& component) {
  if (component.enabledCalled_) {
    component.enabledCalled_ = false;
    component.onDisable();
  }
  // Cleared so that a component destroyed both alone and with its object hears onDestroy once.
  if (std::exchange(component.awoken_, false)) component.onDestroy();
}

void Engine::broadcast(const std::function<void(Component&)>& call) {
  const bool walking = std::exchange(walkingObjects_, true);
  for (Scene* scene : {&persistentScene_, activeScene_.get()}) {
    const auto objects = scene->objects();
    for (GameObject* object : objects) {
      const auto components = object->components();
      for (const auto& component : components)
        if (component->awoken_ && !component->destroyPending_) call(*component);
    }
  }
  walkingObjects_ = walking;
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
