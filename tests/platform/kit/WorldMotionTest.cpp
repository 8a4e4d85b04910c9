/*
 * Moves agents through small worlds with the fixed step and checks where they end up. Each test
 * sets desiredVelocity, steps the world and reads back feet, grounded or the collision events. The
 * world keeps a desired velocity until it is changed, so an agent goes on walking through many
 * steps. Expected positions come from simple physics with steps of 0.02 s, with small tolerances
 * for stepping and contact.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "KitTestWorld.h"

namespace platform::kit {
namespace {

using namespace kit::testing;

TEST(WorldMotion, AgentFallsLandsAndStaysGroundedOnTheFloor) {
  World world;
  addFloor(world);
  const AgentId id = world.addAgent(agentAt({0, 2, 0}));
  runSteps(world, 100);
  const Agent& agent = *world.findAgent(id);
  EXPECT_TRUE(agent.grounded);
  EXPECT_NEAR(agent.feet.y, 0.0f, 0.02f);
  runSteps(world, 50);
  EXPECT_TRUE(world.findAgent(id)->grounded);
  EXPECT_NEAR(world.findAgent(id)->feet.y, agent.feet.y, 1e-4f);
}

TEST(WorldMotion, GroundedAgentJumpsAndComesDown) {
  World world;
  addFloor(world);
  const AgentId id = world.addAgent(agentAt({0, 0, 0}));
  // A few steps let the agent settle on the floor first, since the jump has to start from the
  // ground.
  runSteps(world, 5);
  world.findAgent(id)->desiredVelocity = {0, 5, 0};
  world.step(kStep);
  // The upward wish lasts one step only; left in place, it would ask for another jump at landing.
  world.findAgent(id)->desiredVelocity = {0, 0, 0};
  EXPECT_FALSE(world.findAgent(id)->grounded);
  float peak = 0.0f;
  for (int i = 0; i < 100; ++i) {
    world.step(kStep);
    peak = std::max(peak, world.findAgent(id)->feet.y);
  }
  // A jump at 5 m/s rises v * v / 2g = 25 / 19.62, about 1.27 m.
  EXPECT_NEAR(peak, 25.0f / (2 * 9.81f), 0.1f);
  EXPECT_TRUE(world.findAgent(id)->grounded);
}

TEST(WorldMotion, WalkingIntoAWallSlidesAlongIt) {
  World world;
  addFloor(world);
  const SolidId wall = world.addSolid({{2, 0, -20}, {2.2f, 3, 20}});
  const AgentId id = world.addAgent(agentAt({0, 0, 0}));
  world.findAgent(id)->desiredVelocity = {4, 0, 4};
  runSteps(world, 50);
  const Agent& agent = *world.findAgent(id);
  EXPECT_NEAR(agent.feet.x, 2.0f - agent.desc.radius, 0.02f);
  // The wall takes away only the motion into it: 50 steps are one second, so at 4 m/s along z the
  // agent still covers the full 4 m.
  EXPECT_NEAR(agent.feet.z, 4.0f, 0.05f);
  int bumps = 0;
  // The agent is still pushing against the wall in this extra step, and the events read below
  // belong to this step alone.
  world.step(kStep);
  for (const CollisionEvent& e : world.events().collisions) bumps += e.solid == wall ? 1 : 0;
  EXPECT_EQ(bumps, 0) << "a lasting contact is reported once, when it starts";
}

TEST(WorldMotion, WalksOverALowCurbButNotOverAKneeHighCrate) {
  World world;
  addFloor(world);
  world.addSolid({{2, 0, -0.5f}, {2.5f, 0.08f, 0.5f}});  // curb
  world.addSolid({{2, 0, 4.5f}, {2.5f, 0.5f, 5.5f}});    // crate
  const AgentId walker = world.addAgent(agentAt({0, 0, 0}));
  // The lanes lie 5 m apart, so the two agents meet only their own obstacle and never each other.
  const AgentId blocked = world.addAgent(agentAt({0, 0, 5}));
  for (AgentId id : {walker, blocked}) world.findAgent(id)->desiredVelocity = {3, 0, 0};
  runSteps(world, 100);
  EXPECT_GT(world.findAgent(walker)->feet.x, 4.0f);
  EXPECT_TRUE(world.findAgent(walker)->grounded);
  EXPECT_LT(world.findAgent(blocked)->feet.x, 2.0f);
}

TEST(WorldMotion, CollisionIsReportedOnceWhenContactStarts) {
  World world;
  const SolidId floor = addFloor(world);
  const AgentId id = world.addAgent(agentAt({0, 1, 0}));
  int reports = 0;
  for (int i = 0; i < 100; ++i) {
    world.step(kStep);
    for (const CollisionEvent& e : world.events().collisions) {
      EXPECT_EQ(e.agent, id);
      EXPECT_EQ(e.solid, floor);
      EXPECT_GT(e.normal.y, 0.9f);
      ++reports;
    }
  }
  EXPECT_EQ(reports, 1);
}

struct TunnelCase {
  const char* what;
  glm::vec3 start;
  glm::vec3 velocity;
  float gravityScale;
};

void PrintTo(const TunnelCase& c, std::ostream* out) {
  *out << c.what;
}

class WorldNoTunnelling : public ::testing::TestWithParam<TunnelCase> {};

// A 5 cm wall across x = 3 and a 5 cm slab at y = 0: fast agents must stop on the near side.
TEST_P(WorldNoTunnelling, FastAgentStopsAtAThinSolid) {
  const TunnelCase& c = GetParam();
  World world;
  world.addSolid({{3, -5, -50}, {3.05f, 10, 50}});
  // The slab ends 1 cm short of the wall, so the two solids form a corner without overlapping.
  world.addSolid({{-50, -0.05f, -50}, {2.99f, 0, 50}});
  AgentDesc desc = agentAt(c.start);
  desc.gravityScale = c.gravityScale;
  const AgentId id = world.addAgent(desc);
  world.findAgent(id)->desiredVelocity = c.velocity;
  // Six seconds are enough for the slowest case: a fall from 60 m takes about 3.5 s and ends near
  // 34 m/s, or roughly 0.7 m a step against a slab 0.05 m thick.
  runSteps(world, 300);
  const Agent& agent = *world.findAgent(id);
  EXPECT_LT(agent.feet.x, 3.0f);
  EXPECT_GT(agent.feet.y, -0.06f);
}

INSTANTIATE_TEST_SUITE_P(WorldMotion, WorldNoTunnelling,
                         ::testing::Values(TunnelCase{"running at 10 m/s", {0, 0.5f, 0}, {10, 0, 0}, 1.0f},
                                           TunnelCase{"flying at 40 m/s", {-20, 2, 0}, {40, 0, 0}, 0.0f},
                                           TunnelCase{"falling from 60 m", {0, 60, 0}, {0, 0, 0}, 1.0f},
                                           TunnelCase{"diagonal into the corner", {0, 8, 0}, {9, 0, 3}, 1.0f},
                                           TunnelCase{"absurdly fast", {0, 0.5f, 0}, {1e30f, 0, 0}, 1.0f}));

TEST(WorldMotion, OverlappingAgentsPushApart) {
  World world;
  addFloor(world);
  const AgentId a = world.addAgent(agentAt({0, 0, 0}));
  const AgentId b = world.addAgent(agentAt({0.3f, 0, 0}));
  // This agent starts exactly on top of the previous one. There is no direction between them to
  // push along, so the world has to choose one itself.
  const AgentId c = world.addAgent(agentAt({0.3f, 0, 0}));
  runSteps(world, 30);
  const auto gap = [&](AgentId x, AgentId y) {
    const glm::vec3 d = world.findAgent(x)->feet - world.findAgent(y)->feet;
    // Height is left out, because agents are pushed apart sideways and only the level gap counts.
    return glm::length(glm::vec3(d.x, 0, d.z));
  };
  // Two radii of 0.4 m make 0.8 m at touching distance, and the limit allows 0.05 m of remaining
  // overlap.
  EXPECT_GT(gap(a, b), 0.75f);
  EXPECT_GT(gap(b, c), 0.75f);
  EXPECT_GT(gap(a, c), 0.75f);
}

TEST(WorldMotion, SameCallsGiveTheSameWorld) {
  const auto play = [] {
    World world;
    addFloor(world);
    world.addSolid({{-1, 0, 4}, {1, 2, 5}});
    std::vector<AgentId> ids;
    // Spaced 0.5 m apart, the agents overlap from the start, so separation takes part in the
    // comparison as well as walking and the solid in their way.
    for (int i = 0; i < 20; ++i) ids.push_back(world.addAgent(agentAt({i * 0.5f - 5, 0, 0})));
    for (int s = 0; s < 200; ++s) {
      for (std::size_t i = 0; i < ids.size(); ++i) {
        world.findAgent(ids[i])->desiredVelocity = {std::sin(s * 0.05f + i), 0, 3};
      }
      world.step(kStep);
    }
    std::vector<glm::vec3> feet;
    for (AgentId id : ids) feet.push_back(world.findAgent(id)->feet);
    return feet;
  };
  // The comparison is exact, without tolerance. Anything that varies between runs, such as an
  // iteration order based on addresses, could change the last bits and fail here.
  EXPECT_EQ(play(), play());
}

}  // namespace
}  // namespace platform::kit
