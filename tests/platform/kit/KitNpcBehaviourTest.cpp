/*
 * Puts NPCs into small scenes and lets the engine run, then judges them by where they stand, which
 * way they face, how many shots they fired and who lost hit points. The scenes cover hunting,
 * standing watch, patrolling, fighting between factions and the switch that turns AI off.
 * Positions are read from the agents in the kit's world, whose feet are the real place of a body.
 * NPC fields are set through the configure callback, before activation.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/kit/KitRig.h"

namespace platform::kit::testing {
namespace {

// Leaves out height, so a difference in y between two bodies does not count as distance.
float flatDistance(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

TEST(KitNpcBehaviourTest, AHunterClosesInOnThePlayerAndShootsIt) {
  KitRig rig;
  KitPlayer& player = rig.player();
  // 30 m away, facing away, beyond its sight: only hunting brings it to the player.
  KitNpc& hunter = rig.npc("Hunter", {0, 0, 30}, 0.0f, 2, [](KitNpc& npc) {
    npc.hunt = true;
    // With 20 m of sight and 30 m between them, the hunter has to cover 10 m before it can see the
    // player at all, which is why no shot is expected after the first second.
    npc.sightRange = 20.0f;
    npc.attackRange = 8.0f;
  });
  rig.seconds(1);
  EXPECT_LT(rig.agent(hunter).feet.z, 28.0f) << "it walks towards the player";
  EXPECT_EQ(hunter.shotsFired, 0) << "not yet in sight";
  rig.seconds(8);
  const float distance = flatDistance(rig.agent(hunter).feet, rig.agent(player).feet);
  EXPECT_LE(distance, 8.5f) << "it stops within its attack range";
  EXPECT_GT(distance, 4.0f) << "and no nearer than it needs";
  EXPECT_GT(hunter.shotsFired, 0);
  EXPECT_LT(player.hitPoints, 100.0f);
}

struct SentryCase {
  const char* name;
  glm::vec3 player;
  bool wall;  // a wall between them
  bool fires;
};

class SentryTest : public ::testing::TestWithParam<SentryCase> {};

TEST_P(SentryTest, FiresOnlyAtWhatIsInItsConeAndSight) {
  const SentryCase& c = GetParam();
  KitRig rig;
  rig.player(c.player);
  // The wall spans z = 4.8 to 5.2 and y = 0 to 3, and reaches 3 m to either side, so it cuts the
  // line from the sentry to a player at z = 10.
  if (c.wall) rig.wall("Wall", {0, 1.5f, 5}, {6, 3, 0.4f});
  KitNpc& sentry = rig.npc("Sentry", {0, 0, 0}, 0.0f, 2, [](KitNpc& npc) {
    npc.standWatch = true;
    npc.sightRange = 20.0f;
    // The cone is the full angle, 45° to either side. A player at (6, 10) is atan(6/10) = 31° off
    // and seen; one at (10, 4) is 68° off and not seen.
    npc.viewCone = 90.0f;
  });
  rig.seconds(3);
  EXPECT_EQ(sentry.shotsFired > 0, c.fires);
  EXPECT_LT(flatDistance(rig.agent(sentry).feet, {0, 0, 0}), 0.05f) << "a sentry stays where it stands";
}

// The refused cases fail for one reason each: angle, angle, range (25 m against 20 m) and the
// wall. The lambda turns the name field into the test's name, so names must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, SentryTest,
    ::testing::Values(SentryCase{"InFront", {0, 0, 10}, false, true},
                      SentryCase{"AtTheConesEdge", {6, 0, 10}, false, true},  // 31° off: it turns to fire
                      SentryCase{"OutsideTheCone", {10, 0, 4}, false, false},
                      SentryCase{"Behind", {0, 0, -10}, false, false},
                      SentryCase{"BeyondSight", {0, 0, 25}, false, false},
                      SentryCase{"BehindAWall", {0, 0, 10}, true, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(KitNpcBehaviourTest, ASentryTurnsToFaceWhatItEngages) {
  KitRig rig;
  rig.player({6, 0, 10});
  KitNpc& sentry = rig.npc("Sentry", {0, 0, 0}, 0.0f, 2, [](KitNpc& npc) { npc.standWatch = true; });
  rig.seconds(1);
  // Facing is in degrees from +z towards +x: atan(6/10) is 31°. The tolerance leaves room for a
  // turn that stops just short.
  EXPECT_NEAR(sentry.facing(), 31.0f, 3.0f);
}

TEST(KitNpcBehaviourTest, APatrollerWalksItsWaypointsInOrderThenEngages) {
  KitRig rig;
  GameObject& route = rig.make("Route", {0, 0, 0});
  // The points become children of the route in this order, and that order is the one the patrol
  // must follow.
  for (glm::vec3 at : {glm::vec3(0, 0, 0), glm::vec3(6, 0, 0), glm::vec3(6, 0, 6)})
    rig.make("Point", at, 0.0f, &route).setActive(true);
  // The route and its points are ready before the patroller is built, because a group without
  // children is an error.
  route.setActive(true);
  KitNpc& patroller = rig.npc("Patroller", {0, 0, 0}, 0.0f, 2, [&](KitNpc& npc) {
    npc.patrol = true;
    npc.waypointGroup = route.shared_from_this();
  });
  // Starts with the current index and then records changes only, so the list is the sequence of
  // waypoints headed for.
  std::vector<int> visited{patroller.waypoint};
  // Runs 12 s frame by frame, since checking only at the end would miss the changes in between.
  // The sequence must wrap from 2 back to 0.
  for (int i = 0; i < 60 * 12; ++i) {
    rig.engine.runFrame();
    if (patroller.waypoint != visited.back()) visited.push_back(patroller.waypoint);
  }
  ASSERT_GE(visited.size(), 5u);
  EXPECT_EQ(std::vector<int>(visited.begin(), visited.begin() + 5), (std::vector<int>{0, 1, 2, 0, 1}));
  EXPECT_EQ(patroller.shotsFired, 0) << "nobody to shoot yet";

  // The player is added only now, so that the patrol above runs with no enemy about.
  KitPlayer& player = rig.player({3, 0, 14});
  rig.seconds(6);
  EXPECT_GT(patroller.shotsFired, 0);
  EXPECT_LT(player.hitPoints, 100.0f);
}

TEST(KitNpcBehaviourTest, FactionsFightEachOtherAndNeverTheirOwnSide) {
  KitRig rig;
  // 25 damage a hit against 1 a hit lets the companion win although it is outnumbered.
  KitNpc& companion = rig.npc("Companion", {0, 0, 0}, 0.0f, kPlayerFaction, [](KitNpc& npc) { npc.attackDamage = 25; });
  KitNpc& friendA = rig.npc("EnemyA", {0, 0, 10}, 180.0f, 2, [](KitNpc& npc) { npc.attackDamage = 1; });
  KitNpc& friendB = rig.npc("EnemyB", {3, 0, 10}, 180.0f, 2, [](KitNpc& npc) {
    npc.viewCone = 359.0f;  // sees its own side, and must leave it alone
    npc.attackDamage = 1;
  });
  // No frame has run yet, so these counts show that an NPC enters the registry on activation.
  EXPECT_EQ(rig.kit.enemies().size(), 2u);
  EXPECT_EQ(rig.kit.companions().size(), 1u);
  rig.seconds(10);
  EXPECT_GT(companion.shotsFired, 0);
  EXPECT_GT(friendA.shotsFired + friendB.shotsFired, 0);
  EXPECT_LT(companion.damage()->hitPoints, 100.0f) << "enemies shoot the companion";
  EXPECT_TRUE(rig.kit.enemies().empty()) << "the companion shot both";
  EXPECT_TRUE(friendA.damage()->dead);
  EXPECT_TRUE(friendB.damage()->dead);
}

TEST(KitNpcBehaviourTest, WithAiOffNpcsNeitherMoveTurnNorShootButStillDie) {
  KitRig rig;
  KitPlayer& player = rig.player();
  // The player is at 180° from here, so a facing that stays at 90° shows that the hunter has not
  // turned towards it.
  KitNpc& hunter = rig.npc("Hunter", {0, 0, 10}, 90.0f, 2, [](KitNpc& npc) { npc.hunt = true; });
  rig.kit.setAiEnabled(false);
  rig.seconds(3);
  EXPECT_EQ(hunter.shotsFired, 0);
  EXPECT_NEAR(hunter.facing(), 90.0f, 0.1f);
  EXPECT_LT(flatDistance(rig.agent(hunter).feet, {0, 0, 10}), 0.05f);
  // Damage is dealt directly through the kit and must still kill while AI is off; the few frames
  // after it let the death take effect.
  rig.kit.damage(hunter.agentId(), 1000.0f, player.agentId());
  rig.seconds(0.1);
  EXPECT_TRUE(hunter.damage()->dead);
  EXPECT_TRUE(rig.kit.enemies().empty());
}

}  // namespace
}  // namespace platform::kit::testing
