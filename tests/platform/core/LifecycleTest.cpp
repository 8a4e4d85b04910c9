/*
 * Checks in what order an engine calls component hooks over an object's life: awakening, start,
 * the fixed, normal and late updates of a frame, deactivation and destruction. Probes and Wakers
 * append label:hook strings to one static journal, which the fixture points at its own vector. The
 * tests drive frames by hand and compare the journal, so a hook that is missing, extra or out of
 * order fails; many clear it after their set-up to leave just the calls under test. Other tests
 * cover routines, delayed calls, lookup by name and references that empty once their object is
 * swept.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Scene.h"
#include "support/Probe.h"

namespace platform {
namespace {

using testing_support::Probe;
using testing_support::Quiet;

/// Creates one probe during its first update.
class Spawner : public Component {
  SF_COMPONENT(Spawner)

 public:
  static void reflect(TypeBuilder<Spawner>&) {}
  void update() override {
    // exchange sets the flag and returns its old value, so the first update passes and later ones
    // return here.
    if (std::exchange(spawned_, true)) return;
    GameObject& made = engine().activeScene().createObject("b");
    // The label comes after addComponent has returned, and by then awake and onEnable are already
    // journaled under the default label; hence probe:awake and probe:onEnable in the test that
    // uses this.
    made.addComponent<Probe>()->label = "b";
  }

 private:
  bool spawned_ = false;
};

/// Once armed, activates its target in its update; notes its updates into the probes' journal.
class Waker : public Component {
  SF_COMPONENT(Waker)

 public:
  Ref<GameObject> target;
  std::string label;
  bool armed = false;
  static void reflect(TypeBuilder<Waker>&) {}
  void update() override {
    if (Probe::journal) Probe::journal->push_back(label + ":update");
    // armed is never reset, so the activeSelf check keeps later frames from activating the target
    // again. The pointer is null once the target has been swept.
    if (GameObject* object = target.get(); armed && object && !object->activeSelf()) object->setActive(true);
  }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { Probe::journal = &journal; }
  // TearDown runs before the members are destroyed, so the static pointer is cleared before the
  // engine, and then the vector it points to, go away.
  void TearDown() override { Probe::journal = nullptr; }

  Probe& addProbe(GameObject& object, const std::string& label) {
    auto* probe = object.addComponent<Probe>();
    probe->label = label;
    return *probe;
  }
  /// Adds a probe whose label is set before its hooks run, as scene data would.
  Probe& buildProbe(const std::string& objectName, GameObject* parent = nullptr) {
    // Switching the object off before the probe is added holds back awake and onEnable. The second
    // setActive runs them with the label in place, so buildProbe("a") journals a:awake and not
    // probe:awake.
    GameObject& object = engine.activeScene().createObject(objectName, parent);
    object.setActive(false);
    Probe& probe = addProbe(object, objectName);
    object.setActive(true);
    return probe;
  }

  // Declared before the engine and so destroyed after it, as members go in reverse order.
  std::vector<std::string> journal;
  Engine engine;
};

TEST_F(LifecycleTest, NewObjectAwakensAtOnceAndStartsNextFrame) {
  buildProbe("a");
  EXPECT_EQ(journal, (std::vector<std::string>{"a:awake", "a:onEnable"}));
  journal.clear();
  engine.runFrame();
  EXPECT_EQ(journal, (std::vector<std::string>{"a:start", "a:update", "a:lateUpdate"}));
}

TEST_F(LifecycleTest, FrameOrderWithFixedStepsAndContacts) {
  Probe& a = buildProbe("a");
  GameObject& other = engine.activeScene().createObject("crate");
  engine.runFrame();  // time 0: start, no fixed step yet
  journal.clear();
  // Reported before a frame that has no fixed step, so the contact has to wait: a:trigger:crate
  // appears one frame later, straight after a:fixedUpdate.
  engine.reportTriggerEnter(a.gameObject(), other);
  engine.runFrame();  // 1/60 s < 0.02 s: still no fixed step
  engine.runFrame();  // 2/60 s: one fixed step, then its contacts
  EXPECT_EQ(journal, (std::vector<std::string>{"a:update", "a:lateUpdate", "a:fixedUpdate", "a:trigger:crate",
                                               "a:update", "a:lateUpdate"}));
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsInTheNextFrame) {
  buildProbe("a");
  engine.runFrame();
  journal.clear();
  engine.activeScene().createObject("spawner").addComponent<Spawner>();
  engine.runFrame();  // spawner starts and spawns during its update
  // b awakens at once, in the middle of the update pass, but has not started, so it gets neither
  // update nor lateUpdate in this frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"a:update", "probe:awake", "probe:onEnable", "a:lateUpdate"}));
  journal.clear();
  engine.runFrame();
  // This third frame is at 2/60 s and has a fixed step. b:start comes ahead of it, so b has
  // started before its first fixedUpdate.
  EXPECT_EQ(journal, (std::vector<std::string>{"b:start", "a:fixedUpdate", "b:fixedUpdate", "a:update",
                                               "b:update", "a:lateUpdate", "b:lateUpdate"}));
}

TEST_F(LifecycleTest, ParentsActivateBeforeChildrenAndInactiveObjectsWaitForActivation) {
  Probe& parent = buildProbe("parent");
  journal.clear();
  GameObject& child = engine.activeScene().createObject("child", &parent.gameObject());
  child.setActive(false);
  addProbe(child, "child");
  EXPECT_TRUE(journal.empty()) << "an inactive object does not awaken";
  parent.gameObject().setActive(false);
  journal.clear();
  child.setActive(true);
  EXPECT_TRUE(journal.empty()) << "active itself, but under an inactive parent";
  parent.gameObject().setActive(true);
  // The parent had awoken earlier and only gets onEnable. The child awakens here because this is
  // the first time that both it and its parent are active.
  EXPECT_EQ(journal, (std::vector<std::string>{"parent:onEnable", "child:awake", "child:onEnable"}));
}

TEST_F(LifecycleTest, DestructionIsDeferredToTheEndOfTheFrameAndReferencesThenReadAbsent) {
  Probe& doomed = buildProbe("doomed");
  GameObject& child = engine.activeScene().createObject("child", &doomed.gameObject());
  // These references do not keep their objects alive: both are still in scope when they turn false
  // after the sweep.
  Ref<Component> probeRef = doomed.shared_from_this();
  Ref<GameObject> childRef = child.shared_from_this();
  engine.runFrame();
  journal.clear();
  engine.destroy(doomed.gameObject());
  EXPECT_TRUE(probeRef) << "still alive until the sweep";
  EXPECT_EQ(engine.findObject("doomed"), nullptr) << "but never found";
  engine.runFrame();
  EXPECT_EQ(journal, (std::vector<std::string>{"doomed:onDisable", "doomed:onDestroy"}))
      << "no update after destroy was asked";
  EXPECT_FALSE(probeRef);
  EXPECT_FALSE(childRef) << "children go with their parent";
  EXPECT_EQ(probeRef.get(), nullptr);
}

TEST_F(LifecycleTest, DeactivationStopsRoutinesButDelayedCallsGoOn) {
  Probe& probe = buildProbe("p");
  engine.runFrame();
  int ticks = 0;
  // ticker is a named local because a lambda coroutine reaches its captures through the closure
  // object; a temporary closure would be gone by the second resume.
  auto ticker = [&ticks]() -> Routine {
    while (true) {
      ++ticks;
      co_await NextFrame();
    }
  };
  probe.startRoutine(ticker());
  probe.invoke("Bump", 0.05);
  EXPECT_EQ(ticks, 1) << "a routine runs at once until its first wait";
  probe.gameObject().setActive(false);
  // Six frames of 1/60 s add 0.1 s, past the 0.05 s delay, so the call falls due inside this loop.
  for (int i = 0; i < 6; ++i) engine.runFrame();
  EXPECT_EQ(ticks, 1) << "stopped by deactivation";
  EXPECT_EQ(probe.counter, 1) << "the delayed call ran on the inactive object";
  probe.gameObject().setActive(true);
  engine.runFrame();
  EXPECT_EQ(ticks, 1) << "routines do not come back";
}

// Objects left inactive for a while are out of the frame's walk; brought back, they take their old place.
TEST_F(LifecycleTest, AnObjectLongInactiveUpdatesInItsPlaceAgainEvenWhenWokenMidFrame) {
  struct Case {
    const char* waker;  // the object whose update wakes "b", or none: woken between frames
    // With waker a, b wakes before the walk reaches its place and updates in the same frame. With
    // c its place has been passed, so that frame shows just b:onEnable.
    std::vector<std::string> firstFrame;
  };
  const std::vector<Case> cases = {
      {nullptr, {"a:update", "b:update", "c:update"}},
      {"a", {"a:update", "b:onEnable", "b:update", "c:update"}},
      {"c", {"a:update", "c:update", "b:onEnable"}},
  };
  for (const Case& c : cases) {
    Engine fresh;
    GameObject* objects[3];
    for (int i = 0; i < 3; ++i) {
      const std::string name(1, static_cast<char>('a' + i));
      objects[i] = &fresh.activeScene().createObject(name);
      if (c.waker && name == c.waker) {
        auto* waker = objects[i]->addComponent<Waker>();
        waker->label = name;
      } else {
        addProbe(*objects[i], name);
      }
    }
    Waker* waker = nullptr;
    for (GameObject* object : objects)
      if (object->getComponent<Waker>()) waker = object->getComponent<Waker>();
    // Set in a pass of its own because waker a is made before b exists.
    if (waker) waker->target = Ref<GameObject>(objects[1]->shared_from_this());
    fresh.runFrame();
    objects[1]->setActive(false);
    for (int i = 0; i < 3; ++i) fresh.runFrame();
    if (waker)
      waker->armed = true;
    else
      objects[1]->setActive(true);
    // Runs one frame and keeps only the update and onEnable entries, so fixed steps, which depend
    // on the clock, cannot disturb the comparison.
    const auto framesUpdates = [&] {
      journal.clear();
      fresh.runFrame();
      std::erase_if(
          journal, [](const std::string& e) { return !e.ends_with(":update") && !e.ends_with(":onEnable"); });
      return journal;
    };
    EXPECT_EQ(framesUpdates(), c.firstFrame) << (c.waker ? c.waker : "between frames");
    EXPECT_EQ(framesUpdates(), (std::vector<std::string>{"a:update", "b:update", "c:update"}))
        << (c.waker ? c.waker : "between frames");
  }
}

TEST_F(LifecycleTest, OnlyComponentsWithPerFrameHooksAreVisited) {
  EXPECT_EQ(typeInfoOf<Quiet>().hooks, 0u);
  // Probe has start and onEnable too, but the mask holds just the hooks that the frame calls again
  // and again.
  EXPECT_EQ(typeInfoOf<Probe>().hooks, kHookUpdate | kHookLateUpdate | kHookFixedUpdate);
}

TEST_F(LifecycleTest, SurvivorsOutliveSceneChangesAndFindsSearchThemFirst) {
  GameObject& keeper = engine.activeScene().createObject("shared");
  engine.dontDestroyOnLoad(keeper);
  GameObject& local = engine.activeScene().createObject("shared");
  EXPECT_EQ(engine.findObject("shared"), &keeper);
  // No frame runs after this, so keeper is marked but not swept; the search has to pass over it
  // and go on to the active scene.
  engine.destroy(keeper);
  EXPECT_EQ(engine.findObject("shared"), &local) << "a destroyed object is never found";
}

}  // namespace
}  // namespace platform
