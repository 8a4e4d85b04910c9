/*
 * Checks how a dotted target is walked from a live object or component down to a value, and how
 * the ways it can go wrong are told apart. The fixture builds a small world for each test: a Squad
 * whose references lead to labelled objects, a survivor that shares its name with a scene object,
 * and one object already marked for destruction. Failed is expected where the target makes sense
 * but nothing is there now, BadScript where the target itself cannot be right.
 */
#include <gtest/gtest.h>

#include "platform/EngineTypes.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scenario/TargetResolver.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Widgets.h"

namespace platform {
namespace {

/// A component with one field of every kind a target can walk through.
class Squad : public Component {
  SF_COMPONENT(Squad)

 public:
  // The defaults in this class are the expected texts of the tables below, so changing one means
  // changing its case too.
  int kills = 12;
  float accuracy = 0.5f;
  std::string callsign = "Echo";
  Ref<GameObject> leader;
  // Left unset on purpose of the cases: as the end of a target it reads as "none", but walking on
  // through it, as in Squad.deputy.Text, is a failure.
  Ref<GameObject> deputy;
  Ref<Text> banner;
  std::vector<Ref<GameObject>> members;
  std::vector<int> scores{3, 4};

  static void reflect(TypeBuilder<Squad>& type) {
    // These texts are the names a target has to spell.
    type.field("kills", &Squad::kills)
        .field("accuracy", &Squad::accuracy)
        .field("callsign", &Squad::callsign)
        .field("leader", &Squad::leader)
        .field("deputy", &Squad::deputy)
        .field("banner", &Squad::banner)
        .field("members", &Squad::members)
        .field("scores", &Squad::scores);
  }
};

using Kind = ScenarioOutcome::Kind;

struct TargetCase {
  const char* target;
  Kind kind;
  const char* expected;  ///< Ok: the value as text; otherwise a part of the message
};

class TargetResolverTest : public ::testing::Test {
 protected:
  TargetResolverTest() {
    registerEngineTypes();
    TypeRegistry::global().add<Squad>();
    GameObject& survivor = labelled("Shared", "survivor");
    // Both objects are named Shared, and the #Shared case expects the text of this one.
    engine.dontDestroyOnLoad(survivor);
    labelled("Shared", "local");
    Squad& squad = *engine.activeScene().createObject("Squad").addComponent<Squad>();
    GameObject& leader = labelled("Leader", "Captain");
    squad.leader = leader.shared_from_this();
    // The cast gives the shared pointer the Text type that the banner reference holds.
    squad.banner = std::static_pointer_cast<Text>(leader.getComponent<Text>()->shared_from_this());
    squad.members = {labelled("Alpha", "first").shared_from_this(),
                     labelled("Bravo", "second").shared_from_this()};
    labelled("v1.2 Label", "dotted");
    // No frame runs after this, so the object is still waiting for the sweep when the #Ghost case
    // looks for it.
    engine.destroy(labelled("Ghost", "gone"));
  }

  GameObject& labelled(const std::string& name, const std::string& text) {
    GameObject& object = engine.activeScene().createObject(name);
    object.addComponent<Text>()->text = text;
    return object;
  }

  Engine engine;
  // Members are built in the order they are declared, so the engine has to stand above the
  // resolver that takes it.
  TargetResolver resolver{engine};
};

TEST_F(TargetResolverTest, ResolvesTypesObjectsFieldsEntriesAndComponentsOnReferencedObjects) {
  // The name "v1.2 Label" has a dot of its own, so cutting the target at its first dot would look
  // for an object "v1".
  const TargetCase cases[] = {
      {"Squad.kills", Kind::Ok, "12"},
      {"Squad.accuracy", Kind::Ok, "0.5"},
      {"Squad.callsign", Kind::Ok, "Echo"},
      {"Squad.leader", Kind::Ok, "Leader"},
      {"Squad.deputy", Kind::Ok, "none"},
      {"Squad.leader.Text.text", Kind::Ok, "Captain"},
      {"Squad.banner.text", Kind::Ok, "Captain"},
      {"Squad.members[1].Text.text", Kind::Ok, "second"},
      {"Squad.scores[0]", Kind::Ok, "3"},
      {"#Squad.Squad.kills", Kind::Ok, "12"},
      {"#v1.2 Label.Text.text", Kind::Ok, "dotted"},
      {"#Shared.Text.text", Kind::Ok, "survivor"},
      {"Text", Kind::Ok, "Shared (Text)"},
  };
  for (const TargetCase& c : cases) {
    const ResolvedTarget resolved = resolver.resolve(c.target);
    ASSERT_TRUE(resolved.ok()) << c.target << ": " << resolved.outcome.message;
    EXPECT_EQ(resolved.value.toString(), c.expected) << c.target;
  }
}

TEST_F(TargetResolverTest, NothingLiveIsAFailureAndAnImpossibleTargetIsAScriptError) {
  // Squad.deputy.Text and Squad.kills.value both stop halfway, yet differ in kind: a reference may
  // be filled later, while an int never gains fields.
  const TargetCase cases[] = {
      {"#Ghost", Kind::Failed, "expected a live object named \"Ghost\" found none"},
      {"#Nobody.Text.text", Kind::Failed, "expected a live object named \"Nobody\" found none"},
      {"Slider", Kind::Failed, "expected a live Slider found none"},
      {"#Leader.Slider", Kind::Failed, "expected a Slider on #Leader found none"},
      {"Squad.deputy.Text", Kind::Failed, "expected Squad.deputy to refer to an object found none"},
      {"Squad.members[5]", Kind::Failed, "expected an entry 5 in Squad.members found a list of 2"},
      {"Tank", Kind::BadScript, "unknown component type 'Tank'"},
      {"#Leader.Tank", Kind::BadScript, "unknown component type 'Tank'"},
      {"Squad.ammo", Kind::BadScript, "Squad has no field 'ammo'"},
      {"Squad.kills.value", Kind::BadScript, "Squad.kills (int) has no fields"},
      {"Squad.kills[0]", Kind::BadScript, "Squad.kills is not a list"},
      {"Squad.scores[x]", Kind::BadScript, "'x' is not an index"},
      {"Squad.scores[0", Kind::BadScript, "without ']'"},
      {"Squad..kills", Kind::BadScript, "an empty name"},
      {"", Kind::BadScript, "an empty target"},
      {"#", Kind::BadScript, "an empty target"},
  };
  for (const TargetCase& c : cases) {
    const ResolvedTarget resolved = resolver.resolve(c.target);
    EXPECT_EQ(resolved.outcome.kind, c.kind) << c.target;
    EXPECT_NE(resolved.outcome.message.find(c.expected), std::string::npos)
        << c.target << ": " << resolved.outcome.message;
  }
}

TEST_F(TargetResolverTest, AReferenceToAnObjectBeingDestroyedReadsAsAbsent) {
  engine.destroy(*engine.findObject("Leader"));
  EXPECT_EQ(resolver.resolve("Squad.leader").value.toString(), "none");
  // Only the leader object was destroyed, but the banner refers to a component on it and has to
  // read as absent too, before any frame has run.
  EXPECT_EQ(resolver.resolve("Squad.banner").value.toString(), "none");
  engine.runFrame();
  EXPECT_EQ(resolver.resolve("Squad.leader").value.toString(), "none") << "and after the sweep";
}

}  // namespace
}  // namespace platform
