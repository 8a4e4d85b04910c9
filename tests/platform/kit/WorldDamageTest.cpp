/*
 * Applies damage directly, through a grenade and through missiles, then checks hit points and the
 * events that report them. Hit points change as soon as applyDamage is called, but its events can
 * be read only after the next step, and the step after that replaces them. Loops that wait for an
 * explosion therefore look at the events after every step. Agents start with 100 hit points, and
 * the expected losses are worked out from that.
 */
#include <gtest/gtest.h>

#include "KitTestWorld.h"

namespace platform::kit {
namespace {

using namespace kit::testing;

TEST(WorldDamage, DeathIsReportedOnceWithKillerAndHeadshot) {
  World world;
  const AgentId shooter = world.addAgent(agentAt({0, 0, 0}, kPlayerFaction));
  const AgentId target = world.addAgent(agentAt({5, 0, 0}, 2));
  EXPECT_FLOAT_EQ(world.applyDamage(target, 60, shooter), 60);
  // The return value is what the target lost and not what was asked for: 60 of 100 are gone, so 40
  // remain to take.
  EXPECT_FLOAT_EQ(world.applyDamage(target, 60, shooter, true), 40);
  EXPECT_FLOAT_EQ(world.applyDamage(target, 60, shooter), 0) << "the dead take no more damage";
  world.step(kStep);
  const WorldEvents& events = world.events();
  ASSERT_EQ(events.damage.size(), 2u);
  EXPECT_FLOAT_EQ(events.damage[0].hitPointsLeft, 40);
  EXPECT_FLOAT_EQ(events.damage[1].hitPointsBefore, 40) << "a killing blow larger than what was left";
  EXPECT_FLOAT_EQ(events.damage[1].hitPointsLeft, 0);
  ASSERT_EQ(events.deaths.size(), 1u);
  EXPECT_EQ(events.deaths[0].agent, target);
  EXPECT_EQ(events.deaths[0].killer, shooter);
  EXPECT_TRUE(events.deaths[0].headshot);
  EXPECT_EQ(events.deaths[0].faction, 2);
  // The ray runs at chest height straight through the spot at x = 5 where the target stood, and
  // the shooter it starts in is ignored.
  EXPECT_FALSE(world.raycast({0, 1.2f, 0}, {1, 0, 0}, 20, {shooter})) << "rays pass the dead";
  world.step(kStep);
  EXPECT_TRUE(world.events().deaths.empty());
}

TEST(WorldDamage, InvulnerableAgentIsHitButLosesNothing) {
  World world;
  const AgentId id = world.addAgent(agentAt({0, 0, 0}, kPlayerFaction));
  world.findAgent(id)->invulnerable = true;
  EXPECT_FLOAT_EQ(world.applyDamage(id, 500, {}), 0);
  world.step(kStep);
  // The hit is still reported although it cost nothing, so a listener cannot take a damage event
  // as proof of lost hit points.
  ASSERT_EQ(world.events().damage.size(), 1u);
  EXPECT_TRUE(world.events().deaths.empty());
  EXPECT_TRUE(world.findAgent(id)->alive);
}

TEST(WorldDamage, GrenadeArcsBouncesAndBlastsWithFalloffBehindNoWall) {
  World world;
  addFloor(world);
  const AgentId thrower = world.addAgent(agentAt({0, 0, 0}, kPlayerFaction));
  const AgentId close = world.addAgent(agentAt({9, 0, 3}));
  const AgentId farther = world.addAgent(agentAt({9, 0, -1.5f}));
  const AgentId shielded = world.addAgent(agentAt({5, 0, 0}));
  world.addSolid({{6, 0, -1.5f}, {6.2f, 3, 1.5f}});  // between the blast and `shielded`
  Projectile grenade;
  grenade.position = {0, 1.5f, 2};
  grenade.velocity = {5, 4, 0};  // lands near x = 5.5, bounces twice and rolls on to x = 8 or so
  grenade.fuse = 2.0f;
  grenade.damage = 100;
  grenade.blastRadius = 6;
  grenade.owner = thrower;
  const ProjectileId id = world.addProjectile(grenade);
  float peak = 0;
  int explosions = 0;
  // The fuse of 2 s lasts 100 steps of 0.02 s, and the other 20 would reveal a second explosion.
  for (int i = 0; i < 120; ++i) {
    world.step(kStep);
    // The grenade is looked up afresh after each step, because it leaves the world when it
    // explodes.
    if (const Projectile* p = world.findProjectile(id)) peak = std::max(peak, p->position.y);
    explosions += static_cast<int>(world.events().explosions.size());
    if (!world.events().explosions.empty()) {
      EXPECT_GT(world.events().explosions[0].point.x, 6.2f);
      EXPECT_LT(world.events().explosions[0].point.y, 0.2f) << "it fell to the floor";
    }
  }
  EXPECT_EQ(explosions, 1);
  EXPECT_EQ(world.findProjectile(id), nullptr);
  // A climb at 4 m/s gains v * v / 2g = 16 / 19.62, about 0.82 m, on top of the starting height of
  // 1.5.
  EXPECT_NEAR(peak, 1.5f + 16.0f / (2 * 9.81f), 0.1f);
  // With the blast near x = 8, z = 2, the first agent is about 1.4 m away and the other about 3.6
  // m. The shielded one is also about 3.6 m away and inside the radius of 6, so only the wall can
  // spare it.
  const float closeLoss = 100 - world.findAgent(close)->hitPoints;
  const float fartherLoss = 100 - world.findAgent(farther)->hitPoints;
  EXPECT_GT(closeLoss, fartherLoss);
  EXPECT_GT(fartherLoss, 0);
  EXPECT_FLOAT_EQ(world.findAgent(shielded)->hitPoints, 100);
}

TEST(WorldDamage, FastMissileBlowsUpAtAThinWallInsteadOfPassingIt) {
  World world;
  const AgentId shooter = world.addAgent(agentAt({0, 0, 0}, kPlayerFaction));
  // There is no floor in this world, so without this the agents would fall during the test.
  world.findAgent(shooter)->desc.gravityScale = 0;
  const AgentId beyond = world.addAgent(agentAt({20, 0, 0}));
  world.findAgent(beyond)->desc.gravityScale = 0;
  world.addSolid({{10, 0, -5}, {10.05f, 4, 5}});
  Projectile missile;
  missile.kind = Projectile::Kind::Missile;
  missile.position = {0, 1.2f, 0};  // starts inside its shooter, which it never hits
  // At 200 m/s the missile covers 4 m in a step, far more than the wall's 0.05 m, so checking only
  // where each step ends would miss the wall.
  missile.velocity = {200, 0, 0};
  missile.fuse = 5;
  missile.blastRadius = 3;
  missile.owner = shooter;
  world.addProjectile(missile);
  glm::vec3 blast(0.0f);
  for (int i = 0; i < 10; ++i) {
    world.step(kStep);
    if (!world.events().explosions.empty()) blast = world.events().explosions[0].point;
  }
  // The missile's centre stops one radius before the wall's near face at x = 10.
  EXPECT_NEAR(blast.x, 10.0f - missile.radius, 1e-3f);
  EXPECT_FLOAT_EQ(world.findAgent(beyond)->hitPoints, 100);
  EXPECT_FLOAT_EQ(world.findAgent(shooter)->hitPoints, 100);
}

TEST(WorldDamage, MissileHitsTheFirstAgentOnItsPath) {
  World world;
  const AgentId target = world.addAgent(agentAt({6, 0, 0}));
  world.findAgent(target)->desc.gravityScale = 0;
  Projectile missile;
  missile.kind = Projectile::Kind::Missile;
  missile.position = {0, 1.2f, 0};
  missile.velocity = {60, 0, 0};
  missile.damage = 80;
  missile.blastRadius = 4;
  world.addProjectile(missile);
  runSteps(world, 10);
  // Less than 30 left means more than 70 of the 80 damage arrived, so a missile that touches its
  // target deals nearly its full damage.
  EXPECT_LT(world.findAgent(target)->hitPoints, 30);
}

}  // namespace
}  // namespace platform::kit
