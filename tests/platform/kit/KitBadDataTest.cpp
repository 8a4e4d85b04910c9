/*
 * Runs kit objects with missing or wrong data and checks that the fault is logged, or leaves the
 * state unchanged, without stopping the engine. The table of BadCase entries pairs a builder with
 * the message it must cause; the builder works on a rig made for that case alone, and the test
 * then runs the engine for a second. Two separate tests look at state instead of log text: an NPC
 * that lacks its damage component, and weapon selections that must be refused.
 */
#include <gtest/gtest.h>

#include "platform/kit/KitRig.h"
#include "platform/kit/KitWaveSpawner.h"
#include "platform/log/DebugLog.h"

namespace platform::kit::testing {
namespace {

/// Builds one faulty kit object in a fresh rig; the error must name the object and the run go on.
struct BadCase {
  const char* name;
  std::function<void(KitRig&)> build;
  const char* error;  // a fragment of the logged error, the object's path included
};

class KitBadDataTest : public ::testing::TestWithParam<BadCase> {};

// The log sink is created before the rig, so errors raised while the objects are being built and
// activated are captured along with those from the frames that follow.
TEST_P(KitBadDataTest, LogsAnErrorNamingTheObjectAndRunsOn) {
  const BadCase& c = GetParam();
  CapturingLogSink log;
  KitRig rig;
  c.build(rig);
  rig.seconds(1);
  // On failure the first logged line is printed, if there is one, which usually shows a changed
  // wording straight away.
  EXPECT_TRUE(log.contains(c.error)) << "logged instead: "
                                     << (log.lines().empty() ? "" : log.lines()[0].message);
}

// Assembles the NPC by hand because KitRig::npc adds a KitNpcDamage to whatever it builds. The
// object is activated before it is returned, so the fault has already had its chance to show.
KitNpc& npcWithoutDamage(KitRig& rig) {
  GameObject& object = rig.make("Unhurtable", {0, 0, 5});
  auto* npc = object.addComponent<KitNpc>();
  object.setActive(true);
  return *npc;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KitBadDataTest,
    ::testing::Values(BadCase{"NpcWithoutDamage", [](KitRig& rig) { npcWithoutDamage(rig); },
                              "KitNpc on 'Unhurtable': no KitNpcDamage"},
                      BadCase{"PatrolWithoutGroup",
                              [](KitRig& rig) {
                                // KitRig::npc runs this lambda before it activates the object, so
                                // the NPC starts with patrol on and no group set.
                                rig.npc("Walker", {0, 0, 5}, 0, 2, [](KitNpc& npc) { npc.patrol = true; });
                              },
                              "KitNpc on 'Walker': patrol has no waypoints (no waypointGroup)"},
                      BadCase{"PatrolWithEmptyGroup",
                              [](KitRig& rig) {
                                // The group exists and is active but has no child objects, which
                                // gives a different message from the case without a group.
                                GameObject& group = rig.make("Route", {0, 0, 0});
                                group.setActive(true);
                                rig.npc("Walker", {0, 0, 5}, 0, 2, [&](KitNpc& npc) {
                                  npc.patrol = true;
                                  npc.waypointGroup = group.shared_from_this();
                                });
                              },
                              "KitNpc on 'Walker': patrol has no waypoints (the group has no children)"},
                      BadCase{"WeaponNumberOutsideTheTable",
                              [](KitRig& rig) {
                                GameObject& object = rig.make("Rack", {0, 0, 0});
                                // The number has to be set before activation, when the component
                                // starts up with its fields as they then stand.
                                object.addComponent<KitWeapon>()->weaponNumber = 42;
                                object.setActive(true);
                              },
                              "KitWeapon on 'Rack': weapon number 42 is not in the weapons table"},
                      BadCase{"PlayerWithoutLookOrWeapons",
                              [](KitRig& rig) {
                                GameObject& object = rig.make("Bare", {0, 0, 0});
                                // Neither a KitWeaponInventory nor a KitLookController is added;
                                // the inventory is the one the expected message names.
                                object.addComponent<KitPlayer>();
                                object.setActive(true);
                              },
                              "KitPlayer on 'Bare': no weapon inventory"},
                      BadCase{"FirstWeaponNotHeld",
                              [](KitRig& rig) {
                                // Changed before the player is built, so that the inventory starts
                                // with it. The rig's player carries 7 and 18, so 12 cannot be
                                // selected.
                                rig.kit.settings().firstWeapon = 12;
                                rig.player();
                              },
                              "KitWeaponInventory on 'Player': first weapon 12 is not a weapon it holds"},
                      BadCase{"WaveTemplateWithoutNpc",
                              [](KitRig& rig) {
                                GameObject& object = rig.make("Waves", {0, 0, 0});
                                auto* spawner = object.addComponent<KitWaveSpawner>();
                                // The template names a prefab that has no KitNpc on it, so the
                                // error must name both the spawner's object and the template.
                                spawner->templates = {"Kit/SoldierBody"};
                                spawner->waveSizes = {1};
                                object.setActive(true);
                              },
                              "KitWaveSpawner on 'Waves': template 'Kit/SoldierBody' has no KitNpc"}),
    [](const auto& test) { return std::string(test.param.name); });

// The NPC must end up with a null agent id and no entry among the enemies. The player stands 5 m
// away for two seconds and must lose no hit points.
TEST(KitBadDataTest, AnNpcWithoutDamageStaysOutOfTheFightAndTheRegistry) {
  CapturingLogSink log;
  KitRig rig;
  KitPlayer& player = rig.player();
  KitNpc& npc = npcWithoutDamage(rig);
  rig.seconds(2);
  EXPECT_TRUE(npc.agentId().isNull());
  EXPECT_TRUE(rig.kit.enemies().empty());
  EXPECT_EQ(player.hitPoints, 100.0f);
}

TEST(KitBadDataTest, SelectingAWeaponNotCarriedChangesNothing) {
  KitRig rig;
  KitPlayer& player = rig.player();
  // Six frames let the inventory take up its first weapon before the test reads it.
  rig.seconds(0.1);
  KitWeaponInventory& inventory = *player.inventory;
  ASSERT_EQ(inventory.currentWeapon, 7);
  EXPECT_FALSE(inventory.SelectWeapon(4));   // in the table, not held
  EXPECT_FALSE(inventory.SelectWeapon(99));  // not in the table
  EXPECT_FALSE(inventory.SelectWeapon(18));  // the grenade is thrown, never held
  EXPECT_EQ(inventory.currentWeapon, 7);
  // The selected number and the reference to the weapon must still agree after the refused calls.
  EXPECT_EQ(inventory.current.get(), inventory.weaponNumbered(7));
}

}  // namespace
}  // namespace platform::kit::testing
