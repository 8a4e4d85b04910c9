/*
 * Checks how scene and prefab files in JSON become live objects: fields, references between
 * objects, button bindings, nested prefabs and the overrides of a placement. A test writes its
 * files to a temporary folder and then loads the scene, which returns an empty text or an error,
 * or instantiates a prefab, which returns null and logs on failure. Faults must name the file,
 * object and field, and a failed load or copy must leave no objects behind. Component and root
 * counts are the evidence for that.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/EngineTypes.h"
#include "platform/assets/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineSettings.h"
#include "platform/core/GameObject.h"
#include "platform/log/DebugLog.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Widgets.h"
#include "support/Probe.h"
#include "support/TempDir.h"

namespace platform {
namespace {

using testing::HasSubstr;
using testing_support::Probe;

/// Refers to other objects the way scene data does.
class Wiring : public Component {
  SF_COMPONENT(Wiring)

 public:
  Ref<GameObject> panel;
  Ref<Text> label;
  // The scene data gives a path to an object here, while the reference holds the Probe on it, so
  // the loader has to find the component as well as the object.
  std::vector<Ref<Probe>> probes;
  std::vector<std::string> tips;
  static void reflect(TypeBuilder<Wiring>& type) {
    type.field("panel", &Wiring::panel)
        .field("label", &Wiring::label)
        .field("probes", &Wiring::probes)
        .field("tips", &Wiring::tips);
  }
};

// No member has the value 0, which lets the range test use 0 as a number that fits an int but
// names no member.
enum class Squad { ALPHA = 1, BRAVO = 2 };

}  // namespace

// A specialisation has to be declared in a namespace that encloses its template, which the unnamed
// one does not, so that namespace is closed above and opened again below.
template <>
struct EnumNames<Squad> {
  static constexpr bool kDefined = true;
  // Scene data may give either half of a pair: "BRAVO" and 2 both lead to the same member in the
  // tests below.
  static constexpr std::array<std::pair<std::string_view, Squad>, 2> kMembers{
      {{"ALPHA", Squad::ALPHA}, {"BRAVO", Squad::BRAVO}}};
};

namespace {

/// One field of each number kind.
class Tuning : public Component {
  SF_COMPONENT(Tuning)

 public:
  int rounds = 0;
  float spread = 0;
  Squad squad = Squad::ALPHA;
  static void reflect(TypeBuilder<Tuning>& type) {
    type.field("rounds", &Tuning::rounds).field("spread", &Tuning::spread).field("squad", &Tuning::squad);
  }
};

class SceneLoaderTest : public ::testing::Test {
 protected:
  // The engine's settings need the folder's path, so dir is declared before engine.
  SceneLoaderTest() : engine(EngineSettings{.assets = Assets(dir.path())}) {
    registerEngineTypes();
    TypeRegistry::global().add<Probe>();
    TypeRegistry::global().add<Wiring>();
    TypeRegistry::global().add<Tuning>();
    // Only the name is registered here; the file is written by each test afterwards and read when
    // the scene loads.
    engine.registerScene("First", 0);
  }

  // Takes the entries without the list's brackets, so several objects are passed as one text with
  // commas between them.
  void writeScene(const std::string& name, const std::string& objects) {
    dir.write("scenes/" + name + ".json", R"({"objects": [)" + objects + "]}");
  }
  // Unlike a scene, a prefab file holds a single object, which becomes the root of each copy.
  void writePrefab(const std::string& name, const std::string& object) {
    dir.write("scenes/prefabs/" + name + ".json", R"({"object": )" + object + "}");
  }

  testing_support::TempDir dir;
  Engine engine;
};

// Paths start at the scene's root objects. Panel is inactive, so the reference, the list entry and
// the button's binding all have to reach an object that is switched off. Its counter starts at 3
// and the binding adds 5, which gives the 8 expected after the press.
constexpr const char* kWiredScene = R"(
  {"name": "Canvas", "children": [
    {"name": "Panel", "active": false, "components": [{"type": "Probe", "fields": {"label": "panel", "counter": 3}}]},
    {"name": "Label", "components": [{"type": "Text", "fields": {"text": "hello"}}]},
    {"name": "Play", "components": [{"type": "Button", "fields": {"onClick": [
      {"target": "Canvas/Panel", "component": "Probe", "operation": "Add", "args": [5]}]}}]}
  ]},
  {"name": "Wiring", "components": [{"type": "Wiring", "fields": {
    "panel": "Canvas/Panel", "label": "Canvas/Label", "probes": ["Canvas/Panel"], "tips": ["a", "b"]}}]})";

TEST_F(SceneLoaderTest, BuildsObjectsFieldsReferencesAndBindings) {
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

TEST_F(SceneLoaderTest, FaultsNameTheFileTheObjectAndTheField) {
  struct Case {
    const char* objects;
    const char* expected;
  };
  // The faults sit at different depths: an unknown type, a wrong field, a path that leads nowhere,
  // a binding whose target lacks the component or the operation, and misspelt members. A misspelt
  // member of a top-level entry is reported under '(root)' rather than under the object's own
  // name.
  const Case cases[] = {
      {R"({"name": "A", "components": [{"type": "Nope"}]})",
       "First.json: object 'A': unknown component type 'Nope'"},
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
      {R"({"name": "A", "childern": []})",
       "First.json: object '(root)': an object entry has an unknown member \"childern\""},
      {R"({"name": "A", "components": [{"type": "Probe", "feilds": {}}]})",
       "object 'A': a component entry has an unknown member \"feilds\""},
      {R"({"prefab": "Card", "tag": "Enemy"})", "a prefab placement has an unknown member \"tag\""},
  };
  for (const Case& c : cases) {
    // The same file is rewritten and loaded again by the same engine for each case, so this relies
    // on scene files being read anew at every load.
    writeScene("First", c.objects);
    const std::string error = engine.loadSceneNow("First");
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    EXPECT_EQ(engine.componentCount(), 0u) << "a failed load leaves nothing behind";
  }
}

TEST_F(SceneLoaderTest, PrefabCopiesResolveTheirOwnReferences) {
  // Paths inside a prefab start below the copy's own root: "Title" is its child and "." the root
  // itself. The root's name is not part of them, so the references still hold when the placement
  // renames the copy to Placed.
  dir.write("scenes/prefabs/Card.json", R"({"object": {"name": "Card", "children": [{"name": "Title",
    "components": [{"type": "Text", "fields": {"text": "card"}}]}],
    "components": [{"type": "Wiring", "fields": {"label": "Title", "panel": "."}}]}})");
  writeScene("First", R"({"prefab": "Card", "name": "Placed", "position": [1, 2, 3]})");
  ASSERT_EQ(engine.loadSceneNow("First"), "");
  auto* placed = engine.findObject("Placed");
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->transform().localPosition(), glm::vec3(1, 2, 3))
      << "the placement sets where the copy stands";
  EXPECT_EQ(placed->getComponent<Wiring>()->panel.get(), placed);
  GameObject* copy = engine.instantiate("Card");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getComponent<Wiring>()->label->text, "card");
  // Two copies of one prefab must each point at their own Title, not share one.
  EXPECT_NE(copy->getComponent<Wiring>()->label.get(), placed->getComponent<Wiring>()->label.get());
}

/// A copy with a field of each kind to override, a child, and a copy of it nested in another prefab
/// that already overrides it.
class PrefabOverrideTest : public SceneLoaderTest {
 protected:
  PrefabOverrideTest() {
    // These values are the starting point of the tests: rounds 1, spread 0.5, and a Probe labelled
    // "title" whose hooks write that label to the journal.
    writePrefab("Card", R"({"name": "Card", "components": [
      {"type": "Tuning", "fields": {"rounds": 1, "spread": 0.5}},
      {"type": "Wiring", "fields": {"label": "Title", "tips": ["card"]}}],
      "children": [{"name": "Title", "components": [{"type": "Text", "fields": {"text": "card"}},
        {"type": "Probe", "fields": {"label": "title"}}]}]})");
    // Deck changes its nested Card to rounds 2 and spread 2, so a scene that places Deck can
    // override a value that was already overridden once. Side stands next to the nested copy,
    // outside it.
    writePrefab("Deck", R"({"name": "Deck", "children": [{"name": "Side"},
      {"prefab": "Card", "name": "Top", "overrides": [{"component": "Tuning", "fields": {"rounds": 2, "spread": 2}}]}]})");
    Probe::journal = &journal;
  }
  // The engine belongs to the base class and is destroyed after this class's journal, so a hook
  // that reported during the engine's teardown would write to a list already gone if the pointer
  // were kept.
  ~PrefabOverrideTest() override { Probe::journal = nullptr; }

  /// The scene: a decoy "Title" at its root, then a copy of Card named Placed with these overrides.
  std::string load(const std::string& overrides) {
    // The overrides are pasted in as they are, brackets included, so a case can also pass
    // something that is not a list.
    writeScene("First", R"({"name": "Title", "components": [{"type": "Text"}]},
      {"prefab": "Card", "name": "Placed", "overrides": )" +
                            overrides + "}");
    return engine.loadSceneNow("First");
  }

  std::vector<std::string> journal;
};

TEST_F(PrefabOverrideTest, OverridesSetTheCopysFieldsBeforeItWakesAndReferToItsOwnObjects) {
  // The copy's root can be meant in three ways, and each is used here: no "object" at all, "." and
  // an empty text.
  ASSERT_EQ(load(R"([
    {"component": "Tuning", "fields": {"rounds": 7}},
    {"object": "Title", "component": "Text", "fields": {"text": "overridden"}},
    {"object": "Title", "component": "Probe", "fields": {"label": "early"}},
    {"object": ".", "component": "Wiring", "fields": {"panel": "Title", "tips": ["a", "b"]}},
    {"object": "", "component": "Tuning", "fields": {"squad": "BRAVO"}}])"),
            "");
  GameObject* placed = engine.findObject("Placed");
  const auto* tuning = placed->getComponent<Tuning>();
  EXPECT_EQ(tuning->rounds, 7);
  EXPECT_FLOAT_EQ(tuning->spread, 0.5f) << "a field not overridden keeps the prefab's value";
  EXPECT_EQ(tuning->squad, Squad::BRAVO) << "later entries add to earlier ones on the same component";
  EXPECT_EQ(placed->findChild("Title")->getComponent<Text>()->text, "overridden");
  const auto* wiring = placed->getComponent<Wiring>();
  EXPECT_EQ(wiring->panel.get(), placed->findChild("Title")) << "not the scene's own Title";
  EXPECT_EQ(wiring->tips, (std::vector<std::string>{"a", "b"})) << "a list is replaced whole";
  // The journal entry starts with the Probe's label at the time of the hook, so an override
  // applied too late would show as "title:awake".
  EXPECT_THAT(journal, testing::Contains("early:awake")) << "set before the copy's hooks ran";
  EXPECT_THAT(journal, testing::Not(testing::Contains("title:awake")));

  GameObject* plain = engine.instantiate("Card");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->getComponent<Tuning>()->rounds, 1) << "the prefab itself is unchanged";
  EXPECT_EQ(plain->findChild("Title")->getComponent<Text>()->text, "card");
}

TEST_F(PrefabOverrideTest, ThePlacementNearestTheSceneHasTheLastWord) {
  // Rounds is set at three levels: 1 in Card, 2 where Deck places it and 3 in the scene, and the
  // scene wins. The second Deck has no overrides and must stay at 2, which shows that the first
  // one's change reached only its own copy.
  writeScene(
      "First",
      R"({"prefab": "Deck", "overrides": [{"object": "Top", "component": "Tuning", "fields": {"rounds": 3}}]},
    {"prefab": "Deck", "name": "Other"})");
  ASSERT_EQ(engine.loadSceneNow("First"), "");
  const auto* outer = engine.findObject("Deck")->findChild("Top")->getComponent<Tuning>();
  EXPECT_EQ(outer->rounds, 3);
  EXPECT_FLOAT_EQ(outer->spread, 2.0f) << "the nested placement's own override stays";
  EXPECT_EQ(engine.findObject("Other")->findChild("Top")->getComponent<Tuning>()->rounds, 2);
}

TEST_F(PrefabOverrideTest, FaultsNameTheFileThePlacementAndTheObject) {
  // Side does carry a Tuning, so the override would find its target if the search went beyond the
  // nested copy into the Deck around it.
  writePrefab("BadDeck",
              R"({"name": "Deck", "children": [{"name": "Side", "components": [{"type": "Tuning"}]},
    {"prefab": "Card", "name": "Top", "overrides": [{"object": "Side", "component": "Tuning", "fields": {}}]}]})");
  struct Case {
    const char* overrides;
    const char* expected;
  };
  // Every message has to continue directly after this prefix, so the file and the placement are
  // checked in each case along with the fault.
  const std::string placement = "First.json: prefab placement 'Placed' (\"Card\"): ";
  // The decoy Title at the scene's root has a Text, so "../Title" would succeed if a path could
  // climb out of the copy. A copy cannot be reached by its own name either: "Placed" as a panel is
  // refused, since paths start below that root. Where "fields" is empty, the fault can only come
  // from finding the target.
  const Case cases[] = {
      {R"([{"object": "Nowhere", "component": "Tuning", "fields": {}}])",
       "object 'Placed': an override names no object 'Nowhere' of the prefab"},
      {R"([{"object": "../Title", "component": "Text", "fields": {}}])",
       "object 'Placed': an override names no object '../Title' of the prefab"},
      {R"([{"object": "Title", "component": "Tuning", "fields": {}}])",
       "object 'Placed/Title': an override names component 'Tuning', not on this object"},
      {R"([{"component": "Nope", "fields": {}}])", "object 'Placed': an override names component 'Nope'"},
      {R"([{"component": "Tuning", "fields": {"roundz": 1}}])",
       "object 'Placed': component 'Tuning' has no field 'roundz'"},
      {R"([{"component": "Tuning", "fields": {"rounds": "many"}}])",
       "object 'Placed': component 'Tuning': field 'rounds': expected an integer"},
      {R"([{"component": "Tuning", "fields": {"rounds": 3000000000}}])",
       "object 'Placed': component 'Tuning': field 'rounds': the number 3000000000 is out of range"},
      {R"([{"component": "Wiring", "fields": {"tips": "one"}}])",
       "object 'Placed': component 'Wiring': field 'tips': expected list, found one"},
      {R"([{"component": "Wiring", "fields": {"panel": "Placed"}}])",
       "object 'Placed': component 'Wiring': field 'panel': no object 'Placed'"},
      {R"([{"component": "Tuning", "feilds": {}}])",
       "object 'Placed': an override has an unknown member \"feilds\""},
      {R"([{"component": "Tuning"}])",
       "object 'Placed': \"fields\" of an override of 'Tuning' must be an object"},
      {R"([{"object": 4, "component": "Tuning", "fields": {}}])",
       "object 'Placed': \"object\" must be a text"},
      {R"([5])", "object 'Placed': an override is not a JSON object"},
      {R"({"component": "Tuning"})", "object 'Placed': \"overrides\" must be a list"},
  };
  for (const Case& c : cases) {
    EXPECT_THAT(load(c.overrides), HasSubstr(placement + c.expected)) << c.overrides;
    EXPECT_EQ(engine.componentCount(), 0u) << "a failed load leaves nothing behind";
  }
  // A nested placement's override reaches only its own copy, not the prefab around it.
  writeScene("First", R"({"prefab": "BadDeck"})");
  // The file named is the one that holds the faulty override, not the scene that was loaded, and
  // the path leads from the placed Deck down to the nested copy.
  EXPECT_THAT(
      engine.loadSceneNow("First"),
      HasSubstr("BadDeck.json: prefab placement 'Deck/Top' (\"Card\"): object 'Deck/Top': an override "
                "names no object 'Side'"));
  // A scene that loads is needed first, so that the failed copy has somewhere to be built and its
  // one root can be counted.
  writeScene("First", R"({"name": "Holder"})");
  ASSERT_EQ(engine.loadSceneNow("First"), "");
  CapturingLogSink log;
  EXPECT_EQ(engine.instantiate("BadDeck"), nullptr);
  // Runs the sweep, so objects that were only marked for destruction are gone before the count.
  engine.runFrame();
  EXPECT_EQ(engine.activeScene().roots().size(), 1u) << "nothing of the copy is left";
}

TEST_F(SceneLoaderTest, AFailedPrefabCopyLeavesNothingBehind) {
  // The unknown type sits in the child, so its parent and the parent's Probe may already exist
  // when the fault is found.
  dir.write("scenes/prefabs/Broken.json", R"({"object": {"name": "Top", "components": [{"type": "Probe"}],
    "children": [{"name": "Bad", "components": [{"type": "Nope"}]}]}})");
  writeScene("First", R"({"name": "Holder"})");
  ASSERT_EQ(engine.loadSceneNow("First"), "");
  GameObject* holder = engine.findObject("Holder");
  const std::size_t components = engine.componentCount();
  CapturingLogSink log;
  // Covers a copy at the scene's root and one below another object. The cast is needed because a
  // braced list takes its type from its entries, which must agree.
  for (GameObject* parent : {static_cast<GameObject*>(nullptr), holder}) {
    EXPECT_EQ(engine.instantiate("Broken", parent), nullptr);
    // Asked before the frame runs: a half-built copy must not be found even while it waits for the
    // sweep.
    EXPECT_EQ(engine.findObject("Top"), nullptr);
    EXPECT_EQ(engine.findFirst<Probe>(), nullptr);
    engine.runFrame();
  }
  EXPECT_EQ(engine.activeScene().roots().size(), 1u);
  EXPECT_TRUE(holder->children().empty());
  EXPECT_EQ(engine.componentCount(), components);
  // One line for each of the two failed copies.
  EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(SceneLoaderTest, APrefabThatPlacesItselfIsACycleNamedByItsChain) {
  // The objects are named L, P and Q, unlike their prefabs, so the expected chain can only be made
  // of prefab names. It starts with the prefab placed first and ends with the name that came round
  // again.
  writePrefab("Loop", R"({"name": "L", "children": [{"prefab": "Loop"}]})");
  writePrefab("Ping", R"({"name": "P", "children": [{"prefab": "Pong"}]})");
  writePrefab("Pong", R"({"name": "Q", "children": [{"prefab": "Ping"}]})");
  struct Case {
    const char* placed;
    const char* chain;
  };
  for (const Case& c :
       {Case{"Loop", "prefab cycle: Loop -> Loop"}, Case{"Ping", "prefab cycle: Ping -> Pong -> Ping"}}) {
    writeScene("First", std::string(R"({"prefab": ")") + c.placed + "\"}");
    EXPECT_THAT(engine.loadSceneNow("First"), HasSubstr(c.chain));
    EXPECT_EQ(engine.componentCount(), 0u);
  }
  writeScene("First", R"({"name": "Holder"})");
  ASSERT_EQ(engine.loadSceneNow("First"), "");
  CapturingLogSink log;
  EXPECT_EQ(engine.instantiate("Ping"), nullptr);
  ASSERT_EQ(log.lines().size(), 1u);
  // The same chain as from a scene load, but instantiate returns only a pointer, so the text has
  // to be read from the log.
  EXPECT_THAT(log.lines()[0].message, HasSubstr("prefab cycle: Ping -> Pong -> Ping"));
  engine.runFrame();
  EXPECT_EQ(engine.activeScene().roots().size(), 1u) << "nothing of the copy is left";
}

TEST_F(SceneLoaderTest, PrefabNamesStayInsideThePrefabFolder) {
  // From the prefab folder, "../../secret" leads exactly to this file, and it is a valid prefab.
  // If such a name were followed, the load would succeed and the test would notice.
  dir.write("secret.json", R"({"object": {"name": "Secret"}})");
  writePrefab("Fine", R"({"name": "Fine"})");
  // "./Fine" would lead to a prefab that exists, yet it is refused: a name has to be written
  // plainly, not merely end up in the right folder.
  for (const char* name : {"../../secret", "../../../../../etc/hostname", "/etc/hostname",
                           "a/../../../secret", "a\\b", "", "sub//x", "./Fine"}) {
    writeScene("First", std::string(R"({"prefab": ")") + name + "\"}");
    const std::string error = engine.loadSceneNow("First");
    EXPECT_THAT(error, HasSubstr("prefab")) << name;
    EXPECT_THAT(error,
                testing::AnyOf(HasSubstr("must stay inside"), HasSubstr("may hold only"), HasSubstr("empty")))
        << name;
    EXPECT_EQ(engine.instantiate(name), nullptr) << name;
  }
  // The same prefab under its plain name loads, so the refusals above are due to the names.
  writeScene("First", R"({"prefab": "Fine"})");
  EXPECT_EQ(engine.loadSceneNow("First"), "");
}

// Wraps the leaf in the given number of objects. A depth of 2 gives n holding n holding the leaf.
// Each level opens an object and a list, so the JSON nests about twice as deep as the objects do.
std::string nestedChildren(int depth, const std::string& leaf = R"({"name": "leaf"})") {
  std::string text;
  for (int i = 0; i < depth; ++i) text += R"({"name": "n", "children": [)";
  text += leaf;
  for (int i = 0; i < depth; ++i) text += "]}";
  return text;
}

TEST_F(SceneLoaderTest, DeepTreesAreRefusedBeforeTheyReachTheStack) {
  // Far beyond the limit, so a reader that recursed first and checked later would risk running out
  // of stack.
  writeScene("First", nestedChildren(100000));
  EXPECT_THAT(engine.loadSceneNow("First"), HasSubstr("nested deeper than 64"));
  // Here the depth lies in a field's value rather than in children, and the same limit has to stop
  // it.
  writeScene("First", R"({"name": "A", "components": [{"type": "Probe", "fields": {"label": )" +
                          std::string(100000, '[') + std::string(100000, ']') + R"(, "counter": 1}}]})");
  EXPECT_THAT(engine.loadSceneNow("First"), HasSubstr("nested deeper than 64"));
  // Each file within its limit, but prefab copies placing each other pile up past the object cap.
  writePrefab("Third", nestedChildren(25));
  writePrefab("Second", nestedChildren(25, R"({"prefab": "Third"})"));
  writeScene("First", nestedChildren(20, R"({"prefab": "Second"})"));
  EXPECT_THAT(engine.loadSceneNow("First"), HasSubstr("objects nested deeper than 64"));
  writeScene("First", nestedChildren(25));
  EXPECT_EQ(engine.loadSceneNow("First"), "") << "content-sized nesting loads";
}

TEST_F(SceneLoaderTest, NumbersOutsideTheirFieldsRangeAreErrorsNamingTheField) {
  struct Case {
    const char* fields;
    const char* expected;
  };
  // The values sit where a careless conversion would hide the fault: 4294967296 cut to 32 bits is
  // 0, 18446744073709551615 is the largest unsigned 64-bit number and would turn into -1, and
  // -2147483649 is one below the smallest int. 99 and 0 fit an int but belong to no member of the
  // enum.
  const Case cases[] = {
      {R"("rounds": 3000000000)", "field 'rounds': the number 3000000000 is out of range for an int"},
      {R"("rounds": 4294967296)", "field 'rounds': the number 4294967296 is out of range for an int"},
      {R"("rounds": 18446744073709551615)",
       "field 'rounds': the number 18446744073709551615 is out of range"},
      {R"("rounds": -2147483649)", "field 'rounds': the number -2147483649 is out of range"},
      {R"("spread": 1e39)", "field 'spread': the number 1e+39 is out of range for a float"},
      {R"("spread": -1e300)", "field 'spread': the number -1e+300 is out of range for a float"},
      {R"("squad": 99)", "field 'squad': 99 is not the value of a member"},
      {R"("squad": 0)", "field 'squad': 0 is not the value of a member"},
      {R"("squad": "CHARLIE")", "field 'squad': \"CHARLIE\" is not a member name"},
  };
  for (const Case& c : cases) {
    writeScene("First", std::string(R"({"name": "A", "components": [{"type": "Tuning", "fields": {)") +
                            c.fields + "}}]}");
    EXPECT_THAT(engine.loadSceneNow("First"),
                HasSubstr(std::string("First.json: object 'A': component 'Tuning': ") + c.expected));
  }
  // A position is not a component's field, but its numbers are held to the same float range.
  writeScene("First", R"({"name": "A", "position": [0, 1e39, 0]})");
  EXPECT_THAT(engine.loadSceneNow("First"),
              HasSubstr("\"position\": the number 1e+39 is out of range for a float"));

  // The accepted side of the limits: the smallest int exactly, a float just under the largest one
  // of about 3.403e38, and a member given by its number.
  writeScene("First", R"({"name": "A", "components": [{"type": "Tuning", "fields":
    {"rounds": -2147483648, "spread": 3.4e38, "squad": 2}}]})");
  ASSERT_EQ(engine.loadSceneNow("First"), "");
  const auto* tuning = engine.findFirst<Tuning>();
  EXPECT_EQ(tuning->rounds, -2147483648);
  EXPECT_FLOAT_EQ(tuning->spread, 3.4e38f);
  EXPECT_EQ(tuning->squad, Squad::BRAVO);
}

TEST_F(SceneLoaderTest, ARepeatedKeyKeepsItsFirstValueAsInEveryJsonFile) {
  // Many JSON readers keep the last of two equal keys. Here the first must win both in an object
  // entry and among a component's fields, so the object is A and its counter 1.
  writeScene(
      "First",
      R"({"name": "A", "name": "B", "components": [{"type": "Probe", "fields": {"counter": 1, "counter": 2}}]})");
  ASSERT_EQ(engine.loadSceneNow("First"), "");
  EXPECT_NE(engine.findObject("A"), nullptr);
  EXPECT_EQ(engine.findFirst<Probe>()->counter, 1);
}

TEST_F(SceneLoaderTest, SyntaxAndEncodingFaultsNameTheFileLineAndColumn) {
  dir.write("scenes/First.json", "{\"objects\": [\n  {\"name\": \"A\",}\n]}");
  EXPECT_THAT(engine.loadSceneNow("First"), HasSubstr("First.json: invalid JSON at line 2, column"));
  dir.write("scenes/First.json", "{\"objects\": [\n\n {\"name\": \"\xc3\x28\"}]}");
  EXPECT_THAT(engine.loadSceneNow("First"), HasSubstr("First.json: invalid JSON at line 3, column"));
}

TEST_F(SceneLoaderTest, APrefabFileIsReadOnceAndLaterCopiesReuseIt) {
  writePrefab("Card", R"({"name": "Card", "components": [{"type": "Probe", "fields": {"counter": 4}}]})");
  writeScene("First", R"({"name": "Holder"})");
  ASSERT_EQ(engine.loadSceneNow("First"), "");
  ASSERT_NE(engine.instantiate("Card"), nullptr);
  // A second reading of the file would now fail and give null, so the next copy can only come from
  // what the first instantiate kept. Scene files differ: they are read again at each load.
  dir.write("scenes/prefabs/Card.json", "not even JSON");
  GameObject* second = engine.instantiate("Card", engine.findObject("Holder"));
  ASSERT_NE(second, nullptr) << "built from the first reading";
  EXPECT_EQ(second->getComponent<Probe>()->counter, 4);
  EXPECT_EQ(second->path(), "Holder/Card");
}

}  // namespace
}  // namespace platform
