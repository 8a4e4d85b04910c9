/*
 * Asks the world about rays, lines of sight and agents within a radius, and checks the answers
 * against simpler calculations. Two tests compare raycast with a plain loop over every solid or
 * every agent, so that a faster search inside the world can never change which hit is nearest.
 * Others place a few agents and walls by hand to fix the hit zones, ignored agents and the order
 * of results. The remaining one feeds in infinite, zero and NaN values, which must end in an
 * ordinary answer.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "KitTestWorld.h"
#include "platform/kit/SeededRandom.h"

namespace platform::kit {
namespace {

using namespace kit::testing;

TEST(WorldQuery, RaycastFindsTheNearestSolidLikeATestOfEverySolid) {
  World world;
  // The fixed seed gives the same boxes and rays on each run, so a failure that names its ray
  // number can be repeated.
  SeededRandom random(3);
  std::vector<SolidId> ids;
  for (int i = 0; i < 200; ++i) {
    const glm::vec3 c(random.range(-40, 40), random.range(0, 4), random.range(-40, 40));
    ids.push_back(world.addSolid(Aabb::fromCenter(c, {random.range(0.2f, 2), 1.5f, random.range(0.2f, 2)})));
  }
  ids.push_back(addFloor(world));
  for (int r = 0; r < 200; ++r) {
    const glm::vec3 origin(random.range(-45, 45), random.range(0.5f, 6), random.range(-45, 45));
    const glm::vec3 direction =
        glm::normalize(glm::vec3(random.range(-1, 1), random.range(-0.3f, 0.1f), random.range(-1, 1)));
    // Stays empty while nothing is hit, so the reference also tells whether the ray should hit at
    // all and not only how far away.
    std::optional<float> expected;
    for (SolidId id : ids) {
      const auto hit = rayBox(origin, direction, 60.0f, *world.findSolid(id));
      if (hit && (!expected || hit->distance < *expected)) expected = hit->distance;
    }
    const auto hit = world.raycast(origin, direction, 60.0f);
    // Checking this first means that expected holds a value whenever the distance is compared
    // below.
    ASSERT_EQ(hit.has_value(), expected.has_value()) << "ray " << r;
    if (hit) {
      EXPECT_NEAR(hit->distance, *expected, 1e-4f) << "ray " << r;
    }
  }
}

struct ZoneCase {
  const char* what;
  float aimHeight;
  HitZone zone;
};

void PrintTo(const ZoneCase& c, std::ostream* out) {
  *out << c.what;
}

class WorldRayZones : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(WorldRayZones, HorizontalRayHitsTheZoneAtThatHeight) {
  World world;
  const AgentId target = world.addAgent(agentAt({5, 0, 0}));
  const auto hit = world.raycast({0, GetParam().aimHeight, 0}, {1, 0, 0}, 20.0f);
  // At 1.85 the ray passes above the head, and with no solids in the world nothing else can be
  // hit.
  if (GetParam().zone == HitZone::None) {
    EXPECT_FALSE(hit);
    return;
  }
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->agent, target);
  EXPECT_EQ(hit->zone, GetParam().zone);
  EXPECT_TRUE(hit->solid.isNull());
}

INSTANTIATE_TEST_SUITE_P(WorldQuery, WorldRayZones,
                         ::testing::Values(ZoneCase{"head", 1.67f, HitZone::Head},
                                           ZoneCase{"chest", 1.2f, HitZone::Body},
                                           ZoneCase{"knee", 0.4f, HitZone::Body},
                                           ZoneCase{"over the head", 1.85f, HitZone::None}));

TEST(WorldQuery, RaycastSkipsTheIgnoredShooterAndStopsAtAWallInFront) {
  World world;
  const AgentId shooter = world.addAgent(agentAt({0, 0, 0}));
  const AgentId behindWall = world.addAgent(agentAt({10, 0, 0}));
  const AgentId inFront = world.addAgent(agentAt({3, 0, 0}));
  // The ray starts inside the shooter's own body, so without the ignored id the shooter could be
  // the first hit.
  const auto first = world.raycast({0, 1.5f, 0}, {1, 0, 0}, 50.0f, {shooter});
  ASSERT_TRUE(first);
  EXPECT_EQ(first->agent, inFront);
  world.removeAgent(inFront);
  const SolidId wall = world.addSolid({{6, 0, -2}, {6.2f, 3, 2}});
  const auto blocked = world.raycast({0, 1.5f, 0}, {1, 0, 0}, 50.0f, {shooter});
  ASSERT_TRUE(blocked);
  EXPECT_EQ(blocked->solid, wall);
  EXPECT_NEAR(blocked->distance, 6.0f, 1e-4f);
  // The normal points out of the wall's near face, back against the ray.
  EXPECT_NEAR(blocked->normal.x, -1.0f, 1e-5f);
  EXPECT_FALSE(world.canSee(shooter, behindWall));
  world.removeSolid(wall);
  EXPECT_TRUE(world.canSee(shooter, behindWall));
}

TEST(WorldQuery, RadiusQueryListsNearestFirstAndOnlyThoseInSight) {
  World world;
  const AgentId near = world.addAgent(agentAt({1, 0, 0}));
  const AgentId far = world.addAgent(agentAt({0, 0, 3}));
  const AgentId shielded = world.addAgent(agentAt({-3, 0, 0}));
  world.addAgent(agentAt({9, 0, 0}));  // out of reach
  world.addSolid({{-2, -1, -1}, {-1.8f, 4, 1}});
  std::vector<RadiusHit> hits;
  world.agentsInRadius({0, 1, 0}, 5.0f, false, hits);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].agent, near);
  // The distance of 1.0 runs to the agent's upright middle line and not to its surface, which lies
  // 0.4 m nearer.
  EXPECT_NEAR(hits[0].distance, 1.0f, 1e-4f);
  // This agent and the shielded one are both 3 m away, and the one added first is expected first.
  EXPECT_EQ(hits[1].agent, far);
  EXPECT_EQ(hits[2].agent, shielded);
  // The same vector is passed again and then holds two entries, so the query replaces old results
  // and does not append to them.
  world.agentsInRadius({0, 1, 0}, 5.0f, true, hits);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[1].agent, far);
}

}  // namespace
}  // namespace platform::kit

namespace platform::kit {
namespace {

using namespace kit::testing;

TEST(WorldQuery, EndlessRaysHugeRadiiAndBrokenInputStillAnswer) {
  World world;
  addFloor(world);
  const AgentId agent = world.addAgent(agentAt({3, 0, 0}));
  EXPECT_FALSE(world.raycast({0, 1, 0}, {0, 1, 0}, INFINITY)) << "a ray into the sky ends";
  // A direction with NaN or without length points nowhere, and the ray then reports no hit.
  EXPECT_FALSE(world.raycast({0, 1, 0}, {NAN, 0, 0}, 10));
  EXPECT_FALSE(world.raycast({0, 1, 0}, {0, 0, 0}, 10));
  EXPECT_FALSE(world.lineOfSight({0, 1, 0}, {0, INFINITY, 0}));
  std::vector<RadiusHit> hits;
  // The radius of ten thousand kilometres must not cost a visit to every place it covers; the
  // single agent is still found.
  world.agentsInRadius({0, 1, 0}, 1e7f, true, hits);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].agent, agent);
  EXPECT_FALSE(world.setFeet(agent, {NAN, 0, 0}));
  // The bad velocity must not reach the position, because a NaN there would spread into later
  // steps and queries.
  world.findAgent(agent)->desiredVelocity = {INFINITY, 0, NAN};
  world.step(kStep);
  const auto hit = world.raycast({0, 1, 0}, {1, 0, 0}, 10);
  ASSERT_TRUE(hit) << "the agent stayed where it was";
  EXPECT_EQ(hit->agent, agent);
  // The agent still stands at x = 3, and its radius of 0.4 m puts the near surface at 2.6.
  EXPECT_NEAR(hit->distance, 2.6f, 1e-3f);
}

}  // namespace
}  // namespace platform::kit

namespace platform::kit {
namespace {

using namespace kit::testing;

// The agent grid must never hide an agent from a ray: compare with testing every hit zone.
TEST(WorldQuery, RaycastFindsTheNearestAgentLikeATestOfEveryAgent) {
  World world;
  SeededRandom random(9);
  std::vector<AgentId> ids;
  for (int i = 0; i < 300; ++i) {
    AgentDesc desc = agentAt({random.range(-30, 30), random.range(-1, 1), random.range(-30, 30)});
    // There is no floor here, so gravity is switched off to keep the agents at their random
    // heights.
    desc.gravityScale = 0;
    ids.push_back(world.addAgent(desc));
  }
  world.step(kStep);  // separation moves some of them after the grid was built
  for (int r = 0; r < 300; ++r) {
    const glm::vec3 origin(random.range(-35, 35), random.range(0, 2), random.range(-35, 35));
    const glm::vec3 direction =
        glm::normalize(glm::vec3(random.range(-1, 1), random.range(-0.05f, 0.05f), random.range(-1, 1)));
    std::optional<float> expected;
    for (AgentId id : ids) {
      const Agent& a = *world.findAgent(id);
      // An agent has two hit zones, a sphere for the head and a capsule for the body, and the
      // nearer hit of the two counts.
      for (const auto& hit : {raySphere(origin, direction, 80, a.headCenter(), a.desc.headRadius),
                              rayCapsule(origin, direction, 80, a.bodyZone())}) {
        if (hit && (!expected || hit->distance < *expected)) expected = hit->distance;
      }
    }
    // The empty id ignores nobody, which matches the loop above, where all 300 agents are tested.
    const auto hit = world.raycast(origin, direction, 80, {AgentId{}, false, true});
    ASSERT_EQ(hit.has_value(), expected.has_value()) << "ray " << r;
    if (hit) {
      EXPECT_NEAR(hit->distance, *expected, 2e-3f) << "ray " << r;  // grazing hits amplify rounding
    }
  }
}

}  // namespace
}  // namespace platform::kit
