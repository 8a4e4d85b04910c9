/*
 * Runs short scenario scripts against a live rig and checks both the outcome the interpreter
 * reports and the state of the kit afterwards. The fixture builds a player, an enemy, a companion
 * and a crate, gives them the names and tags that scripts use, and turns AI off so that only the
 * script acts. In a script, @ picks an object by tag, # by name, and a bare word such as KitPlayer
 * by component type. Outcomes separate a check that did not hold (Failed) from a line that makes
 * no sense (BadScript).
 */
#include <gtest/gtest.h>

#include "platform/kit/KitRig.h"
#include "platform/kit/KitScenarioCommands.h"
#include "platform/kit/KitTrigger.h"
#include "platform/scenario/ScenarioInterpreter.h"

namespace platform::kit::testing {
namespace {

using Kind = ScenarioOutcome::Kind;

struct KitScenarioTest : ::testing::Test {
  KitRig rig;
  KitPlayer* player = nullptr;
  KitNpc* enemy = nullptr;
  KitNpc* companion = nullptr;

  void SetUp() override {
    // Called before each test of this fixture, so repeated registration has to be harmless. It
    // comes before any script is run, since the "kit" lines depend on it.
    registerKitScenarioCommands();
    player = &rig.player();
    player->gameObject().setTag("Player");
    enemy = &rig.npc("Enemy", {0, 0, 12}, 180, 2);
    enemy->gameObject().setTag("Enemy");
    companion = &rig.npc("Buddy", {2, 0, 0}, 0, kPlayerFaction);
    GameObject& crate = rig.wall("Crate", {5, 0.6f, 5}, {1.2f, 1.2f, 1.2f});
    crate.setTag("Crate");
    rig.kit.setAiEnabled(false);
  }
  // Each call has a fresh interpreter but the same engine, so what one script did to the world is
  // still there for the next.
  ScenarioResult run(const std::string& text) {
    ScenarioInterpreter interpreter(rig.engine);
    return interpreter.run(ScenarioScript::parse(text));
  }
  Kind kind(const std::string& text) { return run(text).outcome.kind; }
};

TEST_F(KitScenarioTest, KillEnemyGoesThroughTheDamagePathAndEmptiesTheRegistry) {
  int deaths = 0;
  // Counts only deaths credited to the player, which shows that the scripted kill passes through
  // the normal damage events with a killer attached.
  rig.kit.events().died.subscribe(
      [&](const KitDeath& death) { deaths += death.killer == &player->gameObject(); });
  const ScenarioResult result =
      run("frames 2\nexpect enemies 1\nkit kill enemy headshot\nframes 2\nexpect enemies 0\n");
  EXPECT_TRUE(result.ok()) << result.outcome.message;
  EXPECT_EQ(deaths, 1);
  EXPECT_TRUE(enemy->damage()->lastHitHeadshot);
  // The script is well formed but finds no living enemy, so the outcome is Failed and not
  // BadScript.
  const ScenarioResult again = run("kit kill enemy\n");
  EXPECT_EQ(again.outcome.kind, Kind::Failed);
  EXPECT_EQ(again.outcome.message, "expected a living enemy found none");
}

TEST_F(KitScenarioTest, KillCompanionDamageAndGod) {
  // The steps build on one another: 50 damage under god mode leaves 100, and 30 with it off leaves
  // 70. The companion goes from 100 to 60, is then killed, and a second kill finds nobody.
  EXPECT_EQ(
      kind("frames 2\nkit god on\nkit damage player 50\nframes 2\nexpect field KitPlayer.hitPoints 100\n"),
      Kind::Ok);
  EXPECT_EQ(kind("kit god off\nkit damage player 30\nframes 2\nexpect field KitPlayer.hitPoints 70\n"),
            Kind::Ok);
  EXPECT_EQ(kind("kit damage companion 40\nframes 2\nexpect field #Buddy.KitNpcDamage.hitPoints 60\n"),
            Kind::Ok);
  EXPECT_EQ(kind("kit kill companion\nframes 2\nexpect field #Buddy.KitNpcDamage.dead true\n"), Kind::Ok);
  EXPECT_EQ(kind("kit kill companion\n"), Kind::Failed);
}

TEST_F(KitScenarioTest, AimTurnsTheViewToTheBodyOrTheHead) {
  ASSERT_TRUE(run("frames 1\nkit aim enemy head\n").ok());
  // The expected direction is worked out from the eye, so a dot product near 1 means the view
  // points at the head and not at the chest.
  const glm::vec3 toHead = glm::normalize(rig.agent(*enemy).headCenter() - player->eye());
  EXPECT_GT(glm::dot(player->aimDirection(), toHead), 0.9999f);
  ASSERT_TRUE(run("kit aim @Crate\n").ok());
  const glm::vec3 toCrate = glm::normalize(glm::vec3(5, 0.6f, 5) - player->eye());
  EXPECT_GT(glm::dot(player->aimDirection(), toCrate), 0.9999f);
}

TEST_F(KitScenarioTest, WalkGotoAndCollideMoveThePlayerAsItsBodyWould) {
  std::vector<std::string> contacts;
  rig.kit.world().setFeet(player->agentId(), {0, 0, 0});
  // The stick stays where "kit walk" put it while the script waits, so "kit walk 0 0" is needed to
  // stop the player.
  EXPECT_TRUE(run("kit walk 0 1\nwait 1\nkit walk 0 0\nframes 3\n").ok());
  EXPECT_NEAR(rig.agent(*player).feet.z, 4.5f, 0.3f);
  GameObject& zone = rig.make("Zone", {-6, 1, 0});
  zone.setTag("Goal");
  // Centred at y = 1 and 2 m high, the zone reaches down to the floor and holds the player's body.
  zone.addComponent<KitTrigger>()->size = {2, 2, 2};
  zone.setActive(true);
  int entered = 0;
  EXPECT_TRUE(run("kit goto @Goal\nframes 3\n").ok());
  // Looks at the trigger events the world holds after the last frame. Entering belongs to an
  // earlier frame, so exactly one Stay is expected here.
  for (const auto& event : rig.kit.world().events().triggers)
    entered += event.phase == TriggerEvent::Phase::Stay;
  EXPECT_EQ(entered, 1) << "in the zone, staying";
  EXPECT_TRUE(run("kit collide #Crate\nframes 2\n").ok());
  const glm::vec3 feet = rig.agent(*player).feet;
  // The larger of the two offsets is the distance to the side touched: half the crate's 1.2 m plus
  // 0.4 m for the body makes 1.0.
  EXPECT_NEAR(std::max(std::abs(feet.x - 5.0f), std::abs(feet.z - 5.0f)), 0.6f + 0.4f, 0.05f)
      << "against a side";
}

TEST_F(KitScenarioTest, AiOffFreezesNpcsAndSetWritesFieldsAtOnce) {
  // The script runs no frames after the set lines, so the new values must be in the fields as soon
  // as it ends.
  EXPECT_EQ(kind("set #Enemy.KitNpc.hunt true\nset #Enemy.KitNpc.moveSpeed 5\nkit ai on\n"), Kind::Ok);
  EXPECT_TRUE(enemy->hunt);
  EXPECT_FLOAT_EQ(enemy->moveSpeed, 5.0f);
  EXPECT_TRUE(rig.kit.aiEnabled());
  EXPECT_EQ(kind("kit ai off\n"), Kind::Ok);
  EXPECT_FALSE(rig.kit.aiEnabled());
  EXPECT_EQ(kind("set KitPlayer.look 3\n"), Kind::BadScript) << "a reference cannot be set from a word";
  // The three bad lines fail in different ways: a word that is not a number, a field that does not
  // exist, and a target without a field.
  EXPECT_EQ(kind("set KitPlayer.hitPoints lots\n"), Kind::BadScript);
  EXPECT_EQ(kind("set KitPlayer.nothing 1\n"), Kind::BadScript);
  EXPECT_EQ(kind("set KitPlayer 1\n"), Kind::BadScript);
}

TEST_F(KitScenarioTest, BadWordsAreBadScript) {
  // Covers missing words, unknown words, surplus words and numbers out of range, such as a damage
  // of 0 or a count of -1. kind() both parses and runs the line, so the test does not fix which of
  // the two steps rejects it.
  for (const char* line :
       {"kit", "kit fly", "kit walk 1", "kit walk fast 0", "kit aim", "kit aim enemy chest", "kit kill",
        "kit kill everyone", "kit kill enemy twice", "kit damage player 0", "kit damage boss 10",
        "kit ai maybe", "kit god", "expect enemies many", "expect enemies -1"})
    EXPECT_EQ(kind(std::string(line) + "\n"), Kind::BadScript) << line;
}

TEST_F(KitScenarioTest, TagTargetsSkipObjectsInactiveInTheHierarchy) {
  EXPECT_EQ(kind("expect active @Enemy\n"), Kind::Ok);
  // The object still exists and keeps its tag; being inactive is enough to hide it from @Enemy and
  // to take its NPC out of the enemy count.
  enemy->gameObject().setActive(false);
  const ScenarioResult hidden = run("expect active @Enemy\n");
  EXPECT_EQ(hidden.outcome.kind, Kind::Failed);
  EXPECT_EQ(hidden.outcome.message,
            "expected a live object active in the hierarchy tagged \"Enemy\" found none");
  EXPECT_EQ(kind("print enemies\nexpect enemies 0\n"), Kind::Ok) << "an inactive NPC has left the registry";
}

}  // namespace
}  // namespace platform::kit::testing
