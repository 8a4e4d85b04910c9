#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/EngineTypes.h"
#include "platform/core/GameObject.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/Widgets.h"
#include "support/Probe.h"
#include "support/TempDir.h"

namespace platform {
namespace {

using testing_support::Probe;

/// Refers to other objects the way scene data does.
class Wiring : public Component {
  SF_COMPONENT(Wiring)

 public:
  Ref<GameObject> panel;
  Ref<Text> label;
  std::vector<Ref<Probe>> probes;
  std::vector<std::string> tips;
  static void reflect(TypeBuilder<Wiring>& type) {
    type.field("panel", &Wiring::panel).field("label", &Wiring::label).field("probes", &Wiring::probes).field("tips", &Wiring::tips);
  }
};

/// Asks for an immediate load from inside the frame, as a hasty caller might.
class HastyLoader : public Component {
  SF_COMPONENT(HastyLoader)

 public:
  std::string error = "not asked";
  static void reflect(TypeBuilder<HastyLoader>&) {}
  void update() override { error = engine().loadSceneNow("Second"); }
};

class SceneLoadingTest : public ::testing::Test {
 protected:
  SceneLoadingTest() : engine(EngineSettings{.assets = Assets(dir.path())}) {
    registerEngineTypes();
    TypeRegistry::global().add<Probe>();
    TypeRegistry::global().add<Wiring>();
    TypeRegistry::global().add<HastyLoader>();
    engine.registerScene("First", 0);
    engine.registerScene("Second", 1);
  }

  void writeScene(const std::string& name, const std::string& objects) {
    dir.write("scenes/" + name + ".json", R"({"objects": [)" + objects + "]}");
  }

  testing_support::TempDir dir;
  Engine engine;
};

constexpr const char* kWiredScene = R"(
  {"name": "Canvas", "children": [
    {"name": "Panel", "active": false, "components": [{"type": "Probe", "fields": {"label": "panel", "counter": 3}}]},
    {"name": "Label", "components": [{"type": "Text", "fields": {"text": "hello"}}]},
    {"name": "Play", "components": [{"type": "Button", "fields": {"onClick": [
      {"target": "Canvas/Panel", "component": "Probe", "operation": "Add", "args": [5]}]}}]}
  ]},
  {"name": "Wiring", "components": [{"type": "Wiring", "fields": {
    "panel": "Canvas/Panel", "label": "Canvas/Label", "probes": ["Canvas/Panel"], "tips": ["a", "b"]}}]})";

TEST_F(SceneLoadingTest, BuildsObjectsFieldsReferencesAndBindings) {
  writeScene("First", kWiredScene);
  ASSERT_EQ(engine.loadSceneNow("First"), "");
  auto* wiring = engine.findFirst<Wiring>();
  ASSERT_NE(wiring, nullptr);
  EXPECT_EQ(wiring->panel->name(), "Panel");
  EXPECT_FALSE(wiring->panel->activeSelf());
  EXPECT_EQ(wiring->label->text, "hello");
  ASSERT_EQ(wiring->probes.size(), 1u);
  EXPECT_EQ(wiring->probes[0]->counter, 3);
  EXPECT_EQ(wiring->tips, (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(engine.findObject("Play")->getComponent<Button>()->press());
  EXPECT_EQ(wiring->probes[0]->counter, 8) << "the binding called Add(5)";
}

TEST_F(SceneLoadingTest, FaultsNameTheFileTheObjectAndTheField) {
  struct Case {
    const char* objects;
    const char* expected;
  };
  const Case cases[] = {
      {R"({"name": "A", "components": [{"type": "Nope"}]})", "First.json: object 'A': unknown component type 'Nope'"},
      {R"({"name": "A", "components": [{"type": "Probe", "fields": {"colour": 1}}]})",
       "First.json: object 'A': component 'Probe' has no field 'colour'"},
      {R"({"name": "A", "components": [{"type": "Probe", "fields": {"counter": "many"}}]})",
       "First.json: object 'A': component 'Probe': field 'counter': expected an integer"},
      {R"({"name": "A", "children": [{"name": "B", "components": [{"type": "Wiring", "fields": {"panel": "Nowhere"}}]}]})",
       "First.json: object 'A/B': component 'Wiring': field 'panel': no object 'Nowhere'"},
      {R"({"name": "A", "components": [{"type": "Button", "fields": {"onClick": [
          {"target": "A", "component": "Probe", "operation": "Bump"}]}}]})",
       "object 'A' has no Probe"},
      {R"({"name": "A", "components": [{"type": "Probe"}, {"type": "Button", "fields": {"onClick": [
          {"target": "A", "component": "Probe", "operation": "Fly"}]}}]})",
       "'Probe' has no operation 'Fly'"},
  };
  for (const Case& c : cases) {
    writeScene("First", c.objects);
    const std::string error = engine.loadSceneNow("First");
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    EXPECT_EQ(engine.componentCount(), 0u) << "a failed load leaves nothing behind";
  }
}

TEST_F(SceneLoadingTest, LoadTakesEffectAtTheEndOfTheFrameAndSurvivorsStay) {
  writeScene("First", R"({"name": "Keeper", "components": [{"type": "Probe"}]}, {"name": "Local"})");
  writeScene("Second", R"({"name": "Fresh"})");
  ASSERT_EQ(engine.loadSceneNow("First"), "");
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

TEST_F(SceneLoadingTest, AFailedLoadKeepsTheCurrentSceneAndLogsOneError) {
  writeScene("First", R"({"name": "Stay"})");
  writeScene("Second", R"({"name": "Broken", "components": [{"type": "Nope"}]})");
  ASSERT_EQ(engine.loadSceneNow("First"), "");
  CapturingLogSink log;
  engine.loadScene("Second");
  engine.runFrame();
  EXPECT_EQ(engine.activeScene().name(), "First");
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].message, "Second.json: object 'Broken': unknown component type 'Nope'");
  EXPECT_FALSE(engine.loadScene("Third"));
}

TEST_F(SceneLoadingTest, TheLastValidRequestOfAFrameWins) {
  writeScene("First", R"({"name": "One"})");
  writeScene("Second", R"({"name": "Two"})");
  ASSERT_EQ(engine.loadSceneNow("Second"), "");
  CapturingLogSink log;
  EXPECT_TRUE(engine.loadScene("Second"));
  EXPECT_TRUE(engine.loadScene(0));
  EXPECT_FALSE(engine.loadScene("Missing")) << "refused, so the request before it stands";
  EXPECT_FALSE(engine.loadScene(7));
  engine.runFrame();
  EXPECT_EQ(engine.activeScene().name(), "First");
  EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(SceneLoadingTest, ARequestSurvivesTheSceneTableGrowing) {
  writeScene("First", R"({"name": "One"})");
  writeScene("Second", R"({"name": "Two"})");
  ASSERT_EQ(engine.loadSceneNow("First"), "");
  ASSERT_TRUE(engine.loadScene("Second"));
  for (int i = 0; i < 64; ++i) engine.registerScene("Extra" + std::to_string(i), 10 + i);
  engine.runFrame();
  EXPECT_EQ(engine.activeScene().name(), "Second");
}

TEST_F(SceneLoadingTest, AnImmediateLoadAskedDuringAFrameWaitsForItsEnd) {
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
  EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
}

TEST_F(SceneLoadingTest, PrefabCopiesResolveTheirOwnReferences) {
  dir.write("scenes/prefabs/Card.json", R"({"object": {"name": "Card", "children": [{"name": "Title",
    "components": [{"type": "Text", "fields": {"text": "card"}}]}],
    "components": [{"type": "Wiring", "fields": {"label": "Title", "panel": "."}}]}})");
  writeScene("First", R"({"prefab": "Card", "name": "Placed"})");
  ASSERT_EQ(engine.loadSceneNow("First"), "");
  auto* placed = engine.findObject("Placed");
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->getComponent<Wiring>()->panel.get(), placed);
  GameObject* copy = engine.instantiate("Card");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getComponent<Wiring>()->label->text, "card");
  EXPECT_NE(copy->getComponent<Wiring>()->label.get(), placed->getComponent<Wiring>()->label.get());
}

TEST_F(SceneLoadingTest, AFailedPrefabCopyLeavesNothingBehind) {
  dir.write("scenes/prefabs/Broken.json", R"({"object": {"name": "Top", "components": [{"type": "Probe"}],
    "children": [{"name": "Bad", "components": [{"type": "Nope"}]}]}})");
  writeScene("First", R"({"name": "Holder"})");
  ASSERT_EQ(engine.loadSceneNow("First"), "");
  GameObject* holder = engine.findObject("Holder");
  const std::size_t components = engine.componentCount();
  CapturingLogSink log;
  for (GameObject* parent : {static_cast<GameObject*>(nullptr), holder}) {
    EXPECT_EQ(engine.instantiate("Broken", parent), nullptr);
    EXPECT_EQ(engine.findObject("Top"), nullptr);
    EXPECT_EQ(engine.findFirst<Probe>(), nullptr);
    engine.runFrame();
  }
  EXPECT_EQ(engine.activeScene().roots().size(), 1u);
  EXPECT_TRUE(holder->children().empty());
  EXPECT_EQ(engine.componentCount(), components);
  EXPECT_EQ(log.lines().size(), 2u);
}

}  // namespace
}  // namespace platform
