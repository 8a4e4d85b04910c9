/*
 * Checks when a scene load takes effect and what it leaves behind. The tests write small JSON
 * scenes to a temporary directory, load one with loadSceneNow, ask for others, and then look at
 * the active scene, its objects and the log. loadScene returns whether the request was accepted
 * and leaves the change to the end of runFrame; loadSceneNow returns an error text that is empty
 * on success. Component types and scene names must be registered before they are used, which the
 * fixture's constructor does.
 */
#include <gtest/gtest.h>

#include "platform/EngineTypes.h"
#include "platform/assets/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineSettings.h"
#include "platform/core/GameObject.h"
#include "platform/log/DebugLog.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/trace/Trace.h"
#include "support/Probe.h"
#include "support/TempDir.h"

namespace platform {
namespace {

using testing_support::Probe;

/// Asks for an immediate load from inside the frame, as a hasty caller might.
class HastyLoader : public Component {
  SF_COMPONENT(HastyLoader)

 public:
  std::string error = "not asked";
  static void reflect(TypeBuilder<HastyLoader>&) {}
  // This runs within a method of an object in the active scene, so replacing the scene on the spot
  // would destroy the caller while it is still running.
  void update() override { error = engine().loadSceneNow("Second"); }
};

class SceneLoadingTest : public ::testing::Test {
 protected:
  SceneLoadingTest() : engine(EngineSettings{.assets = Assets(dir.path())}) {
    registerEngineTypes();
    TypeRegistry::global().add<Probe>();
    TypeRegistry::global().add<HastyLoader>();
    engine.registerScene("First", 0);
    engine.registerScene("Second", 1);
  }

  void writeScene(const std::string& name, const std::string& objects) {
    // The objects text goes in as it stands between the brackets, so a caller with several objects
    // writes the commas itself.
    dir.write("scenes/" + name + ".json", R"({"objects": [)" + objects + "]}");
  }

  // Declared before the engine because the constructor passes its path to the engine's settings.
  testing_support::TempDir dir;
  Engine engine;
};

TEST_F(SceneLoadingTest, LoadTakesEffectAtTheEndOfTheFrameAndSurvivorsStay) {
  writeScene("First", R"({"name": "Keeper", "components": [{"type": "Probe"}]}, {"name": "Local"})");
  writeScene("Second", R"({"name": "Fresh"})");
  ASSERT_EQ(engine.loadSceneNow("First"), "");
  // Takes Keeper out of First, so the load of Second ends Local but not Keeper.
  engine.dontDestroyOnLoad(*engine.findObject("Keeper"));
  Ref<GameObject> local = engine.findObject("Local")->shared_from_this();
  ASSERT_TRUE(engine.loadScene("Second"));
  EXPECT_EQ(engine.activeScene().name(), "First") << "nothing changes before the frame ends";
  engine.runFrame();
  EXPECT_EQ(engine.activeScene().name(), "Second");
  EXPECT_EQ(engine.activeScene().buildIndex(), 1);
  EXPECT_FALSE(local);
  EXPECT_NE(engine.findObject("Keeper"), nullptr);
  EXPECT_NE(engine.findObject("Fresh"), nullptr);
  EXPECT_TRUE(engine.trace().contains("scene: Second"));
}

TEST_F(SceneLoadingTest, ASceneLoadedAgainIsTheFileAsItIsNow) {
  writeScene("First", R"({"name": "Before"})");
  ASSERT_EQ(engine.loadSceneNow("First"), "");
  ASSERT_EQ(engine.loadSceneNow("First"), "");
  EXPECT_NE(engine.findObject("Before"), nullptr) << "the same file again";
  writeScene("First", R"({"name": "After the edit"})");
  ASSERT_EQ(engine.loadSceneNow("First"), "");
  EXPECT_NE(engine.findObject("After the edit"), nullptr) << "an edited file is read again";
  std::filesystem::remove(dir.path() / "scenes/First.json");
  EXPECT_NE(engine.loadSceneNow("First"), "") << "a file gone is not loaded from what was kept";
}

TEST_F(SceneLoadingTest, AFailedLoadKeepsTheCurrentSceneAndLogsOneError) {
  writeScene("First", R"({"name": "Stay"})");
  writeScene("Second", R"({"name": "Broken", "components": [{"type": "Nope"}]})");
  ASSERT_EQ(engine.loadSceneNow("First"), "");
  // Made after the good load, so the single line counted below can only come from the failed one.
  CapturingLogSink log;
  engine.loadScene("Second");
  engine.runFrame();
  EXPECT_EQ(engine.activeScene().name(), "First");
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].message, "Second.json: object 'Broken': unknown component type 'Nope'");
  // Third was never registered, so the request is refused at once and no frame is needed to see
  // it.
  EXPECT_FALSE(engine.loadScene("Third"));
}

TEST_F(SceneLoadingTest, TheLastValidRequestOfAFrameWins) {
  writeScene("First", R"({"name": "One"})");
  writeScene("Second", R"({"name": "Two"})");
  // Starting in Second means that ending in First shows a load took place.
  ASSERT_EQ(engine.loadSceneNow("Second"), "");
  CapturingLogSink log;
  EXPECT_TRUE(engine.loadScene("Second"));
  // Index 0 is First, so this replaces the pending request for Second.
  EXPECT_TRUE(engine.loadScene(0));
  EXPECT_FALSE(engine.loadScene("Missing")) << "refused, so the request before it stands";
  EXPECT_FALSE(engine.loadScene(7));
  engine.runFrame();
  EXPECT_EQ(engine.activeScene().name(), "First");
  // One line for each refused request, Missing and 7; the accepted request that was replaced logs
  // nothing.
  EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(SceneLoadingTest, ARequestSurvivesTheSceneTableGrowing) {
  writeScene("First", R"({"name": "One"})");
  writeScene("Second", R"({"name": "Two"})");
  ASSERT_EQ(engine.loadSceneNow("First"), "");
  ASSERT_TRUE(engine.loadScene("Second"));
  // Enough new entries to make a growing array move its storage, which would leave a pending
  // request dangling if it pointed into the table.
  for (int i = 0; i < 64; ++i) engine.registerScene("Extra" + std::to_string(i), 10 + i);
  engine.runFrame();
  EXPECT_EQ(engine.activeScene().name(), "Second");
}

TEST_F(SceneLoadingTest, AnImmediateLoadAskedDuringAFrameWaitsForItsEnd) {
  // Later follows Asker in the file, so the frame still has an object to visit after the load has
  // been asked for.
  writeScene("First", R"({"name": "Asker", "components": [{"type": "HastyLoader"}]},
    {"name": "Later", "components": [{"type": "Probe"}]})");
  writeScene("Second", R"({"name": "Two"})");
  ASSERT_EQ(engine.loadSceneNow("First"), "");
  Ref<Component> asker = engine.findFirst<HastyLoader>()->shared_from_this();
  CapturingLogSink log;
  engine.runFrame();
  EXPECT_EQ(engine.activeScene().name(), "Second");
  EXPECT_FALSE(asker);
  ASSERT_EQ(log.lines().size(), 1u);
  // A warning and not an error, because the load is put off and still carried out.
  EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
}

}  // namespace
}  // namespace platform
