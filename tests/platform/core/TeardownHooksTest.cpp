/*
 * Checks that component hooks may change the world while their own object is being torn down. A
 * Meddler does one chosen act from onDisable or onDestroy, and the parameterized test crosses
 * seven acts with four kinds of teardown, then runs more frames to see that the engine carries on.
 * The hook runs are counted in an int outside the engine, so the count can still be read once the
 * engine is gone. A separate test fixes the hook order when an engine is destroyed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/assets/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineSettings.h"
#include "platform/core/GameObject.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Scene.h"
#include "support/Probe.h"
#include "support/TempDir.h"

namespace platform {
namespace {

using testing_support::Probe;

/// What a hook does to the world while its object is being torn down.
enum class Meddling {
  CreateObject,
  Instantiate,
  LoadScene,
  LoadSceneNow,
  InvokeSurvivor,
  InvokeSelf,
  DestroySurvivor
};

/// Meddles from onDisable or onDestroy, and counts how often it was asked.
class Meddler : public Component {
  SF_COMPONENT(Meddler)

 public:
  // Tick is registered under its name because the InvokeSelf case calls it by that string.
  static void reflect(TypeBuilder<Meddler>& type) { type.operation("Tick", &Meddler::Tick); }
  void Tick() {}

  Meddling meddling = Meddling::CreateObject;
  // Picks the hook that meddles; the other does nothing, so tearing down one Meddler counts one
  // run and not two.
  bool fromDisable = false;
  Ref<Probe> survivor;
  // Must point at a counter that outlives the engine, since hooks run by the engine's destructor
  // still write through it.
  int* hooksRun = nullptr;

  void onDisable() override {
    if (fromDisable) meddle();
  }
  void onDestroy() override {
    if (!fromDisable) meddle();
  }

 private:
  void meddle() {
    ++*hooksRun;
    switch (meddling) {
      case Meddling::CreateObject: {
        GameObject& spawned = engine().activeScene().createObject("spawned");
        spawned.addComponent<Probe>()->label = "spawned";
        // The new Meddler keeps its defaults, CreateObject from onDestroy, so its own end would
        // create yet another. Sharing the counter makes such a chain visible to the test.
        spawned.addComponent<Meddler>()->hooksRun = hooksRun;
        break;
      }
      case Meddling::Instantiate: engine().instantiate("Spark"); break;
      case Meddling::LoadScene: engine().loadScene("A"); break;
      case Meddling::LoadSceneNow: engine().loadSceneNow("A"); break;
      case Meddling::InvokeSurvivor:
        if (survivor) survivor->invoke("Bump", 0);
        break;
      case Meddling::InvokeSelf: invoke("Tick", 0); break;
      case Meddling::DestroySurvivor:
        if (survivor) engine().destroy(survivor->gameObject());
        break;
    }
  }
};

enum class Teardown { SceneLoad, Destroy, EngineGoes, Deactivate };

struct TeardownCase {
  std::string name;
  Meddling meddling;
  bool fromDisable;
  Teardown teardown;
  // GoogleTest finds this through argument-dependent lookup and prints the case's name in place of
  // the raw bytes of the struct.
  friend void PrintTo(const TeardownCase& c, std::ostream* out) { *out << c.name; }
};

class TeardownHooksTest : public ::testing::TestWithParam<TeardownCase> {
 protected:
  TeardownHooksTest() {
    TypeRegistry::global().add<Probe>();
    TypeRegistry::global().add<Meddler>();
    dir.write("scenes/A.json", R"({"objects": [{"name": "a"}]})");
    dir.write("scenes/B.json", R"({"objects": [{"name": "b", "components": [{"type": "Probe"}]}]})");
    dir.write("scenes/prefabs/Spark.json",
              R"({"object": {"name": "Spark", "components": [{"type": "Probe"}]}})");
    // Built in the body so that the files exist first, and held by pointer so that a test can end
    // the engine early.
    engine = std::make_unique<Engine>(EngineSettings{.assets = Assets(dir.path())});
    // A is the starting scene and also the one the hooks ask for. In the SceneLoad teardown a hook
    // therefore asks for A while the change to B is under way.
    engine->registerScene("A", 0);
    engine->registerScene("B", 1);
  }

  testing_support::TempDir dir;
  std::unique_ptr<Engine> engine;
};

TEST_P(TeardownHooksTest, HooksThatMeddleDuringTeardownRunOnceAndLeaveASoundWorld) {
  const TeardownCase& c = GetParam();
  ASSERT_EQ(engine->loadSceneNow("A"), "");
  GameObject& keeper = engine->activeScene().createObject("keeper");
  Probe& survivor = *keeper.addComponent<Probe>();
  engine->dontDestroyOnLoad(keeper);
  int hooksRun = 0;
  GameObject& doomed = engine->activeScene().createObject("doomed");
  auto& meddler = *doomed.addComponent<Meddler>();
  meddler.meddling = c.meddling;
  meddler.fromDisable = c.fromDisable;
  meddler.survivor = std::static_pointer_cast<Probe>(survivor.shared_from_this());
  meddler.hooksRun = &hooksRun;
  engine->runFrame();

  switch (c.teardown) {
    case Teardown::SceneLoad: engine->loadScene("B"); break;
    case Teardown::Destroy: engine->destroy(doomed); break;
    // From here on keeper, survivor, doomed and meddler refer to destroyed objects, so the code
    // below touches the world only while engine is set.
    case Teardown::EngineGoes: engine.reset(); break;
    case Teardown::Deactivate: doomed.setActive(false); break;
  }
  // Several frames, so that loads, calls and destructions asked for by the hook get their turn.
  for (int frame = 0; engine && frame < 3; ++frame) engine->runFrame();
  EXPECT_GE(hooksRun, 1) << "the hook ran";
  // The first run is doomed's own; the Meddler spawned in the CreateObject case may add a second.
  EXPECT_LE(hooksRun, 2) << "a hook's own creations are not woken to meddle again and again";
  if (!engine) return;
  // Deactivation leaves doomed in the scene, so its absence is checked for the other teardowns
  // only.
  if (c.teardown != Teardown::Deactivate) {
    EXPECT_EQ(engine->findObject("doomed"), nullptr);
  }
  if (c.teardown == Teardown::SceneLoad) {
    EXPECT_EQ(engine->findObject("spawned"), nullptr) << "the dying scene refuses new objects";
    EXPECT_EQ(engine->findObject("Spark"), nullptr);
  }
  // Ends the engine while hooksRun is still in scope. Left to the fixture's destructor, the
  // onDestroy of a remaining Meddler would write to a local that is gone.
  engine.reset();
}

// Builds the cross product without the pairs that could not fire: for each of the seven acts,
// three teardowns with both hooks and Deactivate with onDisable alone, so 7 * (3 * 2 + 1) = 49
// cases. A name reads like LoadSceneFromDisableOnDestroy.
std::vector<TeardownCase> teardownCases() {
  std::vector<TeardownCase> cases;
  const std::pair<const char*, Meddling> meddlings[] = {
      {"CreateObject", Meddling::CreateObject},
      {"Instantiate", Meddling::Instantiate},
      {"LoadScene", Meddling::LoadScene},
      {"LoadSceneNow", Meddling::LoadSceneNow},
      {"InvokeSurvivor", Meddling::InvokeSurvivor},
      {"InvokeSelf", Meddling::InvokeSelf},
      {"DestroySurvivor", Meddling::DestroySurvivor},
  };
  const std::pair<const char*, Teardown> teardowns[] = {{"SceneLoad", Teardown::SceneLoad},
                                                        {"Destroy", Teardown::Destroy},
                                                        {"EngineGoes", Teardown::EngineGoes},
                                                        {"Deactivate", Teardown::Deactivate}};
  for (const auto& [meddlingName, meddling] : meddlings)
    for (const auto& [teardownName, teardown] : teardowns)
      for (const bool fromDisable : {false, true})
        if (fromDisable || teardown != Teardown::Deactivate)  // onDestroy does not run on deactivation
          cases.push_back({std::string(meddlingName) + (fromDisable ? "FromDisable" : "FromDestroy") + "On" +
                               teardownName,
                           meddling, fromDisable, teardown});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Meddlings, TeardownHooksTest, ::testing::ValuesIn(teardownCases()),
                         [](const auto& test) { return test.param.name; });

TEST(EngineTeardown, RunsOnDisableThenOnDestroyOfEveryLiveComponent) {
  std::vector<std::string> journal;
  Probe::journal = &journal;
  {
    // The inner block ends the engine while the journal pointer is still set, so the hooks called
    // by its destructor are recorded.
    Engine engine;
    GameObject& kept = engine.activeScene().createObject("kept");
    kept.addComponent<Probe>()->label = "kept";
    engine.dontDestroyOnLoad(kept);
    engine.activeScene().createObject("scene").addComponent<Probe>()->label = "scene";
    engine.runFrame();
    // Drops the entries from creation and from the frame, leaving only what the destructor adds.
    journal.clear();
  }
  Probe::journal = nullptr;
  EXPECT_EQ(journal, (std::vector<std::string>{"scene:onDisable", "scene:onDestroy", "kept:onDisable",
                                               "kept:onDestroy"}))
      << "the active scene goes first, then the survivors";
}

}  // namespace
}  // namespace platform
