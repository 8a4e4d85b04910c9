#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EngineService.h"
#include "platform/core/Ref.h"

namespace platform {

// Declared only: a file includes the header of each part it uses (Input.h for the input record,
// Trace.h for the trace, Time.h for the clocks...), so a change to one part rebuilds only its users.
class Application;
class Assets;
class AudioSystem;
class Component;
class ComponentIndex;
class DelayedCalls;
class DeviceClock;
class FrameClock;
class GameObject;
class HookList;
class HttpClient;
class Input;
class LaunchOptions;
class QualitySettings;
class Random;
class RoutineRunner;
class Scene;
class Time;
class Trace;
class TraceLogSink;
class TypeInfo;
struct DeviceInfo;
struct EngineSettings;

template <class T>
const TypeInfo& typeInfoOf();

/// The engine: scenes and their objects, the frame loop, clocks, delayed calls and routines, and the
/// services components use (input, audio, device facts, shipped files, the trace).
///
/// Order of one frame (runFrame):
///   1. Clocks advance (the first frame runs at time 0); queued input becomes this frame's input record
///      (Input: keys, pointer, look motion, stick; the touch buttons' changes likewise), which stays as
///      it is for the whole frame. Then onInput() of the engine services, in the order they were first
///      used: the pointer's presses reach the widgets there (PointerInput), so their listeners run
///      before anything of this frame starts or updates. Components read the record in any hook of
///      the frame; the look controller and the player's body take look motion, stick and keys in
///      their updates.
///   2. start() of every enabled component, active in the hierarchy, that has not started yet and was
///      created (or enabled) before this phase began, in creation order.
///   3. Fixed steps: as many as the accumulated game time holds (0.02 s each), at most
///      kMaxFixedStepsPerFrame; after a stall that would need more, the excess accumulated time is
///      dropped, so a long stall costs one slow frame instead of a spiral of ever longer ones. Each step:
///      fixedUpdate() of every component, then fixedStep() of the engine services (in the order they
///      were first used; a physics service moves bodies and posts its contacts there), then the contacts
///      posted since the previous step: onTriggerEnter/Stay/Exit and onCollisionEnter/Stay/Exit, in the
///      order they were posted, on the active, enabled components of the object they name.
///   4. update() of every started, enabled component active in the hierarchy, in creation order.
///   5. Delayed calls due on game time that were posted before this phase began, earliest first; those
///      they post wait for the next frame, even with no delay.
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
/// inactive. Destruction cancels both at once; the hooks run at the sweep, children before parents.
/// An immediate load asked by a hook that (de)activation runs waits for the frame's end, as in a frame.
///
/// A scene load requested during a frame takes effect at its end: the new scene is built from its file
/// (nothing happens if that fails: one error names the file, object and field), the commit hook runs,
/// the old scene's objects are destroyed (except those marked to survive loads), then the new scene's
/// objects run awake() and onEnable(); their start() comes in the next frame. The last request of a
/// frame for a scene in the table wins.
///
/// Teardown: a scene being unloaded, and the whole engine when it is destroyed, is dying. Its objects'
/// onDisable() and onDestroy() run (on engine destruction: the active scene's, then the survivors'). A
/// dying scene refuses what its hooks make: an object given a component there is born destroyed (its
/// hooks never run) and instantiate() returns null with a warning. Loads asked from teardown hooks wait
/// for the next frame's end (on engine destruction they never happen); delayed calls and routines asked
/// for by dying components are refused.
class Engine {
 public:
  /// See step 3 of the frame order.
  static constexpr int kMaxFixedStepsPerFrame = 8;

  Engine();
  explicit Engine(EngineSettings settings);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The running engine, for class-level accessors that search the loaded scenes; null when none.
  static Engine* current();

  Time& time() { return *time_; }
  const Time& time() const { return *time_; }
  Random& random() { return *random_; }
  Input& input() { return *input_; }
  AudioSystem& audio() { return *audio_; }
  Application& application() { return *application_; }
  const DeviceInfo& device() const { return *device_; }
  void setDevice(DeviceInfo device);
  QualitySettings& quality() { return *quality_; }
  DeviceClock& deviceClock() { return *deviceClock_; }
  Assets& assets() { return *assets_; }
  Trace& trace() { return *trace_; }
  /// Options the application was started with (e.g. "config-server"), for services that honour them.
  LaunchOptions& launchOptions() { return *launchOptions_; }
  /// The blocking web requests of the game: the client given in the settings or installed here; until
  /// then a NoHttpClient, which fails every request saying that none is installed.
  HttpClient& http() { return *http_; }
  /// Installs the web client; null puts back the failing one.
  void setHttpClient(std::unique_ptr<HttpClient> client);

  /// Runs at every commit point: end of frame, scene load, pause and quit.
  void setCommitHook(std::function<void()> hook) { commitHook_ = std::move(hook); }

  /// The engine's service of type T, created with `T(Engine&)` on first use.
  template <class T>
  T& service() {
    const std::size_t slot = serviceSlot<T>();
    if (slot >= servicesByType_.size() || !servicesByType_[slot])
      addService(slot, std::make_unique<T>(*this));
    return static_cast<T&>(*servicesByType_[slot]);
  }

  // Scenes.
  void registerScene(std::string name, int buildIndex);
  /// Schedules a load for the end of the frame; false (with an error logged) for an unknown scene.
  bool loadScene(std::string_view name);
  bool loadScene(int buildIndex);
  /// Loads at once (at launch, between frames); returns the error text, empty on success. Asked during
  /// a frame or a teardown, it warns and loads at the frame's end, as loadScene does.
  std::string loadSceneNow(std::string_view name);
  std::string loadSceneNow(int buildIndex);
  Scene& activeScene() { return *activeScene_; }
  /// The objects marked to survive scene loads.
  Scene& persistentScene() { return *persistentScene_; }
  int sceneIndexOf(std::string_view name) const;
  /// The scene table's names, in the order they were registered.
  std::vector<std::string> sceneNames() const;
  /// Builds the scene `name` as a load would (every field and reference checked), hands it to
  /// `inspect`, then discards it without running a single hook; returns the build's error, empty when it
  /// built. For checking the shipped data at launch: the prefabs it parsed stay cached for the real load.
  std::string inspectScene(std::string_view name, const std::function<void(Scene&)>& inspect);
  /// Called, instead of leaving the old scene up, when a scheduled load fails to build; the game uses it
  /// to get the player back to a screen that works.
  void setSceneLoadFailedHook(std::function<void(const std::string& scene, const std::string& error)> hook) {
    sceneLoadFailedHook_ = std::move(hook);
  }

  /// Copies a prefab file into the active scene (under `parent` when given); null and an error logged
  /// when the prefab cannot be built, null and a warning when the target scene is dying.
  GameObject* instantiate(std::string_view prefabName, GameObject* parent = nullptr);

  // Objects.
  void destroy(GameObject& object);
  void destroy(Component& component);
  /// Moves a root object (and its subtree) to the set that survives scene loads.
  void dontDestroyOnLoad(GameObject& object);
  /// The first live object with that name: survivors first, then the active scene, in creation order.
  GameObject* findObject(std::string_view name) const;
  /// The first live object with that tag, searched as findObject does.
  GameObject* findWithTag(std::string_view tag) const;
  /// Every live object with that tag, in findObject's order.
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
  /// The first live component of that type (or a derived one), searched as findObject does.
  Component* findFirst(const TypeInfo& type) const;
  template <class T>
  T* findFirst() const {
    return static_cast<T*>(findFirst(typeInfoOf<T>()));
  }
  /// Every live component of that type (or a derived one), in findObject's order, then component order.
  std::vector<Component*> findAll(const TypeInfo& type) const;
  template <class T>
  std::vector<T*> findAll() const {
    std::vector<T*> typed;
    for (Component* component : findAll(typeInfoOf<T>())) typed.push_back(static_cast<T*>(component));
    return typed;
  }

  /// Posts a contact for `self`'s components. Posted during a fixed step (from fixedUpdate or a
  /// service's fixedStep) it is dispatched at that step's end; posted elsewhere, at the next step's end.
  void reportTriggerEnter(GameObject& self, GameObject& other);
  void reportTriggerStay(GameObject& self, GameObject& other);
  void reportTriggerExit(GameObject& self, GameObject& other);
  void reportCollisionEnter(GameObject& self, GameObject& other);
  void reportCollisionStay(GameObject& self, GameObject& other);
  void reportCollisionExit(GameObject& self, GameObject& other);

  // The loop.
  void runFrame();
  /// The application goes to the background (or comes back): onApplicationPause, then a commit.
  void setApplicationPaused(bool paused);
  /// onApplicationQuit everywhere, a commit, and a "quit" trace event; runs once.
  void quit();
  bool hasQuit() const { return hasQuit_; }

  // Counts, for tests and diagnostics.
  std::size_t componentCount() const { return allComponents_.size(); }
  std::size_t pendingDelayedCalls() const;

 private:
  // Objects, components and scenes drive the lifecycle through the members below; nothing else may.
  friend class Component;
  friend class GameObject;
  friend class Scene;

  std::uint64_t nextSerial() { return nextSerial_++; }
  DelayedCalls& delayedCalls() { return *delayedCalls_; }
  RoutineRunner& routines() { return *routines_; }
  void componentAdded(Component& component);
  void componentEnabled(Component& component);
  /// Runs awake/onEnable on the subtree's components that have become active.
  void activateTree(GameObject& root);
  void deactivateTree(GameObject& root);
  /// True while `scene` is being unloaded or the engine torn down: what is made there is refused.
  bool isDying(const Scene& scene) const;
  void markDestroyed(GameObject& object);
  /// Moves the finding of `root` and its subtree to `scene`; their places in the tree stay as they are.
  void moveSubtreeTo(GameObject& root, Scene& scene);

  struct Contact {
    enum class Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };
    Kind kind;
    Ref<GameObject> self;
    Ref<GameObject> other;
  };
  struct SceneEntry {
    std::string name;
    int buildIndex;
  };

  void startPending();
  void fixedSteps();
  void report(Contact::Kind kind, GameObject& self, GameObject& other);
  void dispatchContacts();
  static void deliver(const Contact& contact, Component& component, GameObject& other);
  /// The hook lists that take part in (un)parking, in no particular order.
  std::array<HookList*, 4> hookLists() {
    return {updateList_.get(), lateUpdateList_.get(), fixedUpdateList_.get(), animatorIKList_.get()};
  }
  void endOfFrame();
  void sweep();
  /// Drops swept objects from their scenes' object and root lists, one pass per scene.
  void removeFromScenes(const std::vector<std::shared_ptr<GameObject>>& objects);
  static void runDisableAndDestroy(Component& component);
  bool requestLoad(std::optional<std::size_t> entry, const std::string& unknown);
  void performSceneLoad();
  std::unique_ptr<Scene> buildScene(const SceneEntry& entry, std::string& error);
  void replaceActiveScene(std::unique_ptr<Scene> next);
  void destroyScene(Scene& scene);
  void tearDown();
  void broadcast(const std::function<void(Component&)>& call);
  /// The first live object, in findObject's order, that `match` accepts; every one is offered until then.
  template <class Match>
  GameObject* firstLiveObject(Match match) const;
  /// The live components of that type (or a derived one) in the scenes searched, in no order.
  std::vector<Component*> findable(const TypeInfo& type) const;
  /// True when findAll lists `a` before `b`.
  bool foundBefore(const Component* a, const Component* b) const;
  std::optional<std::size_t> sceneByName(std::string_view name) const;
  std::optional<std::size_t> sceneByIndex(int buildIndex) const;
  /// Each service type's place in servicesByType_, the same in every engine, handed out on first use:
  /// finding a service is an index, not a lookup by type.
  template <class T>
  static std::size_t serviceSlot() {
    static const std::size_t slot = nextServiceSlot();
    return slot;
  }
  static std::size_t nextServiceSlot();
  void addService(std::size_t slot, std::unique_ptr<EngineService> service);

  std::unique_ptr<FrameClock> clock_;
  std::unique_ptr<Time> time_;
  std::unique_ptr<Random> random_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<AudioSystem> audio_;
  std::unique_ptr<Application> application_;
  std::unique_ptr<DeviceInfo> device_;
  std::unique_ptr<QualitySettings> quality_;
  std::unique_ptr<DeviceClock> deviceClock_;
  std::unique_ptr<Assets> assets_;
  std::unique_ptr<Trace> trace_;
  std::unique_ptr<LaunchOptions> launchOptions_;
  std::unique_ptr<HttpClient> http_;
  /// In the order they were first used: the order of their turns in a frame.
  std::vector<std::unique_ptr<EngineService>> services_;
  /// By serviceSlot; null where this engine has not used that type.
  std::vector<EngineService*> servicesByType_;
  std::unique_ptr<TraceLogSink> logSink_;
  std::function<void()> commitHook_;
  std::function<void(const std::string&, const std::string&)> sceneLoadFailedHook_;

  std::uint64_t nextSerial_ = 1;
  std::unique_ptr<Scene> persistentScene_;
  std::unique_ptr<Scene> activeScene_;
  std::vector<SceneEntry> sceneTable_;
  /// By position in the table, which may grow while the request waits.
  std::optional<std::size_t> pendingLoad_;

  std::vector<Component*> allComponents_;
  std::vector<Component*> pendingStart_;
  std::unique_ptr<ComponentIndex> byType_;
  std::unique_ptr<HookList> updateList_;
  std::unique_ptr<HookList> lateUpdateList_;
  std::unique_ptr<HookList> fixedUpdateList_;
  std::unique_ptr<HookList> animatorIKList_;
  /// A component went inactive this frame: the hook lists park it at the frame's end.
  bool parkDue_ = false;
  std::vector<std::shared_ptr<GameObject>> destroyQueue_;
  std::vector<std::shared_ptr<Component>> componentDestroyQueue_;
  std::vector<Contact> contacts_;
  double fixedAccumulator_ = 0;
  std::unique_ptr<DelayedCalls> delayedCalls_;
  std::unique_ptr<RoutineRunner> routines_;
  bool hasQuit_ = false;
  /// True during a frame, a broadcast or a teardown, when the scene must not be replaced under the loops
  /// walking it: loads then wait for the frame's end.
  bool deferSceneLoads_ = false;
  /// The scene being unloaded, if any.
  const Scene* dyingScene_ = nullptr;
  bool tearingDown_ = false;
};

}  // namespace platform
