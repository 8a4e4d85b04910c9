/*
 * Builds the engine's parts, drives them through each frame and takes them down again. Destruction
 * has two stages: objects and components are marked and queued, then sweep runs their closing
 * hooks, purges the lists of raw pointers and only then releases the shared owners. The flags
 * started_, awoken_ and enabledCalled_ record which hooks a component has had, so none is
 * repeated. Hooks can call back into the engine, so the loops here walk by index, over copies or
 * over queues moved aside, and scene loads wait while they run.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <atomic>
#include <unordered_set>
#include <utility>

#include "platform/assets/Assets.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentIndex.h"
#include "platform/core/EngineService.h"
#include "platform/core/EngineSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/HookList.h"
#include "platform/core/LaunchOptions.h"
#include "platform/core/NoHttpClient.h"
#include "platform/core/Random.h"
#include "platform/core/TraceLogSink.h"
#include "platform/device/Application.h"
#include "platform/device/DeviceClock.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/QualitySettings.h"
#include "platform/input/Input.h"
#include "platform/log/DebugLog.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/Scene.h"
#include "platform/time/DelayedCalls.h"
#include "platform/time/RoutineRunner.h"
#include "platform/time/SimulatedFrameClock.h"
#include "platform/time/Time.h"
#include "platform/trace/Trace.h"

namespace platform {

namespace {
// The engine constructed last. Destroying an older one leaves it alone, since the destructor
// clears it only when it still points to itself.
Engine* currentEngine = nullptr;
}  // namespace

Engine* Engine::current() {
  return currentEngine;
}

Engine::Engine() : Engine(EngineSettings{}) {}

Engine::Engine(EngineSettings settings)
    : clock_(settings.clock ? std::move(settings.clock) : std::make_unique<SimulatedFrameClock>()),
      time_(std::make_unique<Time>()),
      random_(std::make_unique<Random>(settings.seed)),
      input_(std::make_unique<Input>()),
      audio_(std::make_unique<AudioSystem>()),
      application_(std::make_unique<Application>()),
      device_(std::make_unique<DeviceInfo>(std::move(settings.device))),
      quality_(std::make_unique<QualitySettings>()),
      deviceClock_(std::make_unique<DeviceClock>()),
      assets_(std::make_unique<Assets>(std::move(settings.assets))),
      trace_(std::make_unique<Trace>(*time_)),
      launchOptions_(std::make_unique<LaunchOptions>()),
      logSink_(std::make_unique<TraceLogSink>(*trace_)),
      persistentScene_(std::make_unique<Scene>(*this, "DontDestroyOnLoad", -1)),
      activeScene_(std::make_unique<Scene>(*this, "", -1)),
      byType_(std::make_unique<ComponentIndex>()),
      updateList_(std::make_unique<HookList>(std::uint8_t{1u << 0})),
      lateUpdateList_(std::make_unique<HookList>(std::uint8_t{1u << 1})),
      fixedUpdateList_(std::make_unique<HookList>(std::uint8_t{1u << 2})),
      animatorIKList_(std::make_unique<HookList>(std::uint8_t{1u << 3})),
      delayedCalls_(std::make_unique<DelayedCalls>()),
      routines_(std::make_unique<RoutineRunner>()) {
  currentEngine = this;
  // Goes through the setter so that a null client in the settings becomes a NoHttpClient and http_
  // can be dereferenced from here on.
  setHttpClient(std::move(settings.http));
  DebugLog::addSink(logSink_.get());
  application_->setTraceHook(
      [this](const char* kind, const std::string& details) { trace_->emit(kind, details); });
  audio_->setPlayHook([this](const char* kind, const std::string& clip) { trace_->emit(kind, clip); });
}

Engine::~Engine() {
  // Comes first because the hooks it runs may still use services, routines and the log sink, which
  // are taken apart below.
  tearDown();
  // The log was given a raw pointer, which must be withdrawn before logSink_ is destroyed.
  DebugLog::removeSink(logSink_.get());
  routines_->clear();
  pendingStart_.clear();
  activeScene_.reset();
  // The latest first: a service may hold on to those it used while it was being made.
  servicesByType_.clear();
  while (!services_.empty()) services_.pop_back();
  if (currentEngine == this) currentEngine = nullptr;
}

void Engine::tearDown() {
  // Both flags are set before any hook runs. A load requested by those hooks is only recorded, and
  // the reset at the end discards it.
  tearingDown_ = true;
  deferSceneLoads_ = true;
  destroyScene(*activeScene_);
  destroyScene(*persistentScene_);
  pendingLoad_.reset();
}

void Engine::setHttpClient(std::unique_ptr<HttpClient> client) {
  http_ = client ? std::move(client) : std::make_unique<NoHttpClient>();
}

void Engine::setDevice(DeviceInfo device) {
  *device_ = std::move(device);
}

std::size_t Engine::pendingDelayedCalls() const {
  return delayedCalls_->pending();
}

std::size_t Engine::nextServiceSlot() {
  // Shared by all engines; atomic, so two threads asking at once get different slots.
  static std::atomic<std::size_t> next{0};
  return next++;
}

void Engine::addService(std::size_t slot, std::unique_ptr<EngineService> service) {
  // Slots are numbered across engines, so this table can have gaps: slot 5 in an empty table makes
  // six entries, the first five null.
  if (slot >= servicesByType_.size()) servicesByType_.resize(slot + 1);
  servicesByType_[slot] = service.get();
  services_.push_back(std::move(service));
}

// --- the loop -------------------------------------------------------------------------------------

void Engine::runFrame() {
  // The previous value is kept and put back at the end, so a frame run while loads were already
  // deferred does not lift that deferral.
  const bool deferring = std::exchange(deferSceneLoads_, true);
  time_->beginFrame(clock_->nextFrameDelta());
  input_->beginFrame();
  // Walked by index with the size read again each turn: a service may create another on first use,
  // which can reallocate the vector. The new one still gets its turn in this pass.
  for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->onInput();
  startPending();
  fixedSteps();
  updateList_->forEach([](Component& c) { c.update(); });
  delayedCalls_->runDue(time_->time());
  routines_->resumeDue(*time_);
  for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->onFrame();
  animatorIKList_->forEach([](Component& c) { c.onAnimatorIK(0); });
  lateUpdateList_->forEach([](Component& c) { c.lateUpdate(); });
  endOfFrame();
  deferSceneLoads_ = deferring;
}

void Engine::startPending() {
  // The count is taken once, so components queued by a start() wait for the next frame even though
  // the vector grows.
  const std::size_t count = pendingStart_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = pendingStart_[i];
    if (!component || component->started_ || component->destroyPending_ || !component->isActiveAndEnabled())
      continue;
    component->started_ = true;
    // The null lets the erase below drop this entry without looking at the component again.
    pendingStart_[i] = nullptr;
    component->start();
  }
  // Those that were not active stay queued: they start when first enabled.
  std::erase_if(pendingStart_, [](Component* c) { return c == nullptr || c->started_; });
}

void Engine::fixedSteps() {
  fixedAccumulator_ += time_->deltaTime();
  int steps = 0;
  // The tolerance lets a step run when rounding leaves the sum just short of it. From an empty
  // accumulator, a 0.05 s frame runs two 0.02 s steps and carries 0.01 s over.
  while (fixedAccumulator_ + Time::kTolerance >= Time::kFixedDeltaTime) {
    // The test comes before the increment, so eight steps run and a ninth is refused. A 1 s frame
    // holds 50 steps: 8 run and the remaining 0.84 s is dropped. With exactly 8 due, the loop ends
    // normally and keeps its remainder.
    if (steps++ == kMaxFixedStepsPerFrame) {
      fixedAccumulator_ = 0;  // the stall's excess is dropped, not carried into the next frames
      return;
    }
    fixedAccumulator_ -= Time::kFixedDeltaTime;
    fixedUpdateList_->forEach([](Component& c) { c.fixedUpdate(); });
    for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->fixedStep();
    dispatchContacts();
  }
}

void Engine::endOfFrame() {
  sweep();
  if (pendingLoad_) performSceneLoad();
  // Read after the sweep and the load, so a component disabled by their hooks is parked in this
  // same frame.
  if (std::exchange(parkDue_, false))
    for (HookList* list : hookLists()) list->parkInactive();
  if (commitHook_) commitHook_();
  if (application_->quitRequested()) quit();
}

void Engine::sweep() {
  // Hooks may destroy more (or make objects born destroyed): sweep until nothing is left.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    // Moved aside because hooks may add to the member queues during the walk; those additions are
    // taken by the next pass. The local vectors also keep everything in them alive until this pass
    // ends.
    auto objects = std::move(destroyQueue_);
    destroyQueue_.clear();
    auto components = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();

    for (const auto& component : components) runDisableAndDestroy(*component);
    // The inner loop reads the size each turn, since a hook may add components to the object being
    // walked.
    for (const auto& object : objects)
      for (std::size_t i = 0; i < object->components_.size(); ++i)
        runDisableAndDestroy(*object->components_[i]);

    auto dead = [](Component* c) { return c->destroyPending_; };
    // From here on, every list of raw pointers must be purged before the local owners go, or it
    // would be left dangling.
    std::erase_if(allComponents_, dead);
    std::erase_if(pendingStart_, [](Component* c) { return c == nullptr || c->destroyPending_; });
    for (HookList* list : hookLists()) list->eraseDestroyed();
    // Noting reads the component's dynamic type, so it has to happen while the component is still
    // alive.
    for (const auto& component : components) byType_->noteDestroyed(*component);
    for (const auto& object : objects)
      for (const auto& component : object->components_) byType_->noteDestroyed(*component);
    byType_->eraseDestroyed();

    for (const auto& component : components) {
      // A component destroyed by itself must leave its object's list too, or that shared owner
      // would keep it alive after the sweep.
      auto& list = component->owner_->components_;
      std::erase_if(list, [&](const auto& c) { return c == component; });
    }
    removeFromScenes(objects);
    // Only the top of a destroyed subtree, whose parent lives on, is detached; links between two
    // destroyed objects stay as they are.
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
  // Keeps the hooks paired: onDisable runs only if enabledCalled_ was still set, so one already
  // delivered by setEnabled is not repeated.
  if (component.enabledCalled_) {
    component.enabledCalled_ = false;
    component.onDisable();
  }
  // Cleared so that a component destroyed both alone and with its object hears onDestroy once.
  if (std::exchange(component.awoken_, false)) component.onDestroy();
}

void Engine::broadcast(const std::function<void(Component&)>& call) {
  // Loads are held back so that the active scene, whose pointer is taken once below, is not
  // replaced during the walk.
  const bool deferring = std::exchange(deferSceneLoads_, true);
  for (Scene* scene : {persistentScene_.get(), activeScene_.get()}) {
    // A copy, as is the component list below, so calls may add objects or components without
    // disturbing the loops.
    const auto objects = scene->objects();
    for (GameObject* object : objects) {
      const auto components = object->components();
      // Disabled and inactive components are called as well, as long as they are awoken and not
      // marked for destruction.
      for (const auto& component : components)
        if (component->awoken_ && !component->destroyPending_) call(*component);
    }
  }
  deferSceneLoads_ = deferring;
}

void Engine::setApplicationPaused(bool paused) {
  broadcast([paused](Component& c) { c.onApplicationPause(paused); });
  // Commits after the hooks, so what they changed is included.
  if (commitHook_) commitHook_();
}

void Engine::quit() {
  if (hasQuit_) return;
  // Set before the broadcast, so a quit() from onApplicationQuit returns at once, as do later
  // frames that still find quitRequested true.
  hasQuit_ = true;
  broadcast([](Component& c) { c.onApplicationQuit(); });
  if (commitHook_) commitHook_();
  trace_->emit("quit", application_->identifier());
}

}  // namespace platform
