#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/assets/Assets.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/EngineService.h"
#include "platform/core/LaunchOptions.h"
#include "platform/core/Random.h"
#include "platform/device/Application.h"
#include "platform/device/DeviceClock.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/QualitySettings.h"
#include "platform/input/Input.h"
#include "platform/log/DebugLog.h"
#include "platform/net/HttpClient.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Scene.h"
#include "platform/time/DelayedCalls.h"
#include "platform/time/RoutineRunner.h"
#include "platform/time/Time.h"
#include "platform/trace/Trace.h"

namespace platform {

class Component;
class GameObject;

/// The engine: scenes and their objects, the frame loop, clocks, delayed calls and routines, and the
/// services components use (input, audio, device facts, shipped files, the trace).
///
/// Order of one frame (runFrame):
///   1. Clocks advance (the first frame runs at time 0); queued input becomes this frame's input.
///   2. start() of every enabled component, active in the hierarchy, that has not started yet and was
///      created (or enabled) before this phase began, in creation order.
///   3. Fixed steps: as many as the accumulated game time holds (0.02 s each): fixedUpdate() of every
///      component, then the trigger and collision reports queued during the step.
///   4. update() of every started, enabled component active in the hierarchy, in creation order.
///   5. Delayed calls due on game time, earliest first.
///   6. Routines whose wait has ended (game time, real time or next frame), in start order.
///   7. Engine services' per-frame work (in the order they were first used), e.g. simulated ad loads.
///   8. onAnimatorIK(0), then lateUpdate().
///   9. End of frame: destroyed objects are swept (onDisable, then onDestroy, then every reference to
///      them reads as absent); a requested scene load takes effect; the profile commit hook runs; if the
///      application asked to quit, quit() runs.
///
/// A new object's hooks: awake() and onEnable() run as soon as the object is created active (for scene
/// and prefab files, once the whole tree and its fields are set, parents before children); start() runs
/// at step 2 of the next frame, so an object created during a frame first updates in the next one.
/// An object created inactive runs awake() when it is first activated.
///
/// Deactivation (of the object or an ancestor, or disabling the component) runs onDisable() and stops
/// the component's routines; they do not come back on reactivation. Delayed calls keep running while
/// inactive. Destruction cancels both at once; the hooks run at the sweep.
///
/// A scene load requested during a frame takes effect at its end: the new scene is built from its file
/// (nothing happens if that fails: one error names the file, object and field), the commit hook runs,
/// the old scene's objects are destroyed (except those marked to survive loads), then the new scene's
/// objects run awake() and onEnable(); their start() comes in the next frame. The last request of a
/// frame for a scene in the table wins.
struct EngineSettings {
  std::unique_ptr<FrameClock> clock = nullptr;  ///< simulated 60 frames per second when empty
  std::uint32_t seed = 1;
  Assets assets = {};
  DeviceInfo device = {};
};

class Engine {
 public:
  Engine() : Engine(EngineSettings{}) {}
  explicit Engine(EngineSettings settings);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The running engine, for class-level accessors that search the loaded scenes; null when none.
  static Engine* current();

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Random& random() { return random_; }
  Input& input() { return input_; }
  AudioSystem& audio() { return audio_; }
  Application& application() { return application_; }
  const DeviceInfo& device() const { return device_; }
  void setDevice(DeviceInfo device) { device_ = std::move(device); }
  QualitySettings& quality() { return quality_; }
  DeviceClock& deviceClock() { return deviceClock_; }
  Assets& assets() { return assets_; }
  Trace& trace() { return trace_; }
  /// Options the application was started with (e.g. "config-server"), for services that honour them.
  LaunchOptions& launchOptions() { return launchOptions_; }
  /// The blocking web requests of the game (libcurl unless replaced, e.g. by a test's fake).
  HttpClient& http();
  void setHttpClient(std::unique_ptr<HttpClient> client) { http_ = std::move(client); }

  /// Runs at every commit point: end of frame, scene load, pause and quit.
  void setCommitHook(std::function<void()> hook) { commitHook_ = std::move(hook); }

  /// The engine's service of type T, created with `T(Engine&)` on first use.
  template <class T>
  T& service() {
    auto& slot = services_[std::type_index(typeid(T))];
    if (!slot) {
      slot = std::make_unique<T>(*this);
      serviceOrder_.push_back(slot.get());
    }
    return static_cast<T&>(*slot);
  }

  // Scenes.
  void registerScene(std::string name, int buildIndex);
  /// Schedules a load for the end of the frame; false (with an error logged) for an unknown scene.
  bool loadScene(std::string_view name);
  bool loadScene(int buildIndex);
  /// Loads at once (at launch, between frames); returns the error text, empty on success. Asked during
  /// a frame, it warns and loads at the frame's end, as loadScene does.
  std::string loadSceneNow(std::string_view name);
  std::string loadSceneNow(int buildIndex);
  Scene& activeScene() { return *activeScene_; }
  /// The objects marked to survive scene loads.
  Scene& persistentScene() { return persistentScene_; }
  int sceneIndexOf(std::string_view name) const;

  /// Copies a prefab file into the active scene (under `parent` when given); null and an error logged
  /// when the prefab cannot be built.
  GameObject* instantiate(std::string_view prefabName, GameObject* parent = nullptr);

  // Objects.
  void destroy(GameObject& object);
  void destroy(Component& component);
  /// Moves a root object (and its subtree) to the set that survives scene loads.
  void dontDestroyOnLoad(GameObject& object);
  /// The first live object with that name: survivors first, then the active scene, in creation order.
  GameObject* findObject(std::string_view name) const;
  /// The first live component of that type (or a derived one), searched as findObject does.
  Component* findFirst(const TypeInfo& type) const;
  template <class T>
  T* findFirst() const {
    return static_cast<T*>(findFirst(typeInfoOf<T>()));
  }

  /// Queues a contact for dispatch after the next fixed step.
  void reportTriggerEnter(GameObject& self, GameObject& other);
  void reportTriggerStay(GameObject& self, GameObject& other);
  void reportCollisionEnter(GameObject& self, GameObject& other);

  // The loop.
  void runFrame();
  /// The application goes to the background (or comes back): onApplicationPause, then a commit.
  void setApplicationPaused(bool paused);
  /// onApplicationQuit everywhere, a commit, and a "quit" trace event; runs once.
  void quit();
  bool hasQuit() const { return hasQuit_; }

  // Used by objects and components.
  std::uint64_t nextSerial() { return nextSerial_++; }
  DelayedCalls& delayedCalls() { return delayedCalls_; }
  RoutineRunner& routines() { return routines_; }
  void componentAdded(Component& component);
  void componentEnabled(Component& component);
  /// Runs awake/onEnable on the subtree's components that have become active.
  void activateTree(GameObject& root);
  void deactivateTree(GameObject& root);
  std::size_t componentCount() const { return allComponents_.size(); }

 private:
  struct Contact {
    enum class Kind { TriggerEnter, TriggerStay, CollisionEnter } kind;
    Ref<GameObject> self;
    Ref<GameObject> other;
  };
  struct SceneEntry {
    std::string name;
    int buildIndex;
  };

  void startPending();
  void fixedSteps();
  void dispatchContacts();
  template <class Hook>
  void forEachWithHook(std::vector<Component*>& list, Hook hook);
  void endOfFrame();
  void sweep();
  static void finalHooks(Component& component);
  bool requestLoad(const SceneEntry* entry, const std::string& unknown);
  void performSceneLoad();
  std::unique_ptr<Scene> buildScene(const SceneEntry& entry, std::string& error);
  void replaceActiveScene(std::unique_ptr<Scene> next);
  void markDestroyed(GameObject& object);
  void broadcast(const std::function<void(Component&)>& call);
  const SceneEntry* sceneByName(std::string_view name) const;
  const SceneEntry* sceneByIndex(int buildIndex) const;
  void emitToTrace(LogLevel level, std::string_view message);

  class TraceLogSink : public LogSink {
   public:
    explicit TraceLogSink(Engine& engine) : engine_(engine) {}
    void write(LogLevel level, std::string_view message) override { engine_.emitToTrace(level, message); }

   private:
    Engine& engine_;
  };

  std::unique_ptr<FrameClock> clock_;
  Time time_;
  Random random_;
  Input input_;
  AudioSystem audio_;
  Application application_;
  DeviceInfo device_;
  QualitySettings quality_;
  DeviceClock deviceClock_;
  Assets assets_;
  Trace trace_;
  LaunchOptions launchOptions_;
  std::unique_ptr<HttpClient> http_;
  std::unordered_map<std::type_index, std::unique_ptr<EngineService>> services_;
  std::vector<EngineService*> serviceOrder_;
  TraceLogSink logSink_;
  std::function<void()> commitHook_;

  std::uint64_t nextSerial_ = 1;
  Scene persistentScene_;
  std::unique_ptr<Scene> activeScene_;
  std::vector<SceneEntry> sceneTable_;
  const SceneEntry* pendingLoad_ = nullptr;

  std::vector<Component*> allComponents_;
  std::vector<Component*> pendingStart_;
  std::vector<Component*> updateList_;
  std::vector<Component*> lateUpdateList_;
  std::vector<Component*> fixedUpdateList_;
  std::vector<Component*> animatorIKList_;
  std::vector<std::shared_ptr<GameObject>> destroyQueue_;
  std::vector<std::shared_ptr<Component>> componentDestroyQueue_;
  std::vector<Contact> contacts_;
  double fixedAccumulator_ = 0;
  DelayedCalls delayedCalls_;
  RoutineRunner routines_;
  bool hasQuit_ = false;
  /// True during a frame or a broadcast, when the scene must not be replaced under the loops.
  bool walkingObjects_ = false;
};

}  // namespace platform
