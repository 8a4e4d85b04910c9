/*
 * Fires single shots into small worlds and compares what fireWeapon returns at once with what the
 * world holds afterwards. The ray weapons report hits, damage and kills in the returned shot,
 * while the launcher gives back the id of a projectile left flying in the world. The caller passes
 * in the random source, so a fixed seed makes the scatter repeatable. Deaths are read from the
 * world's events, which takes a step after the shot.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "KitTestWorld.h"
#include "platform/kit/SeededRandom.h"
#include "platform/kit/WeaponFire.h"

namespace platform::kit {
namespace {

using namespace kit::testing;

WeaponTuning hitscan(WeaponKind kind, float damage, float head, int pellets, float spread) {
  WeaponTuning w;
  w.kind = kind;
  w.damage = damage;
  w.headMultiplier = head;
  w.pellets = pellets;
  w.spreadDegrees = spread;
  w.range = 50;
  return w;
}

TEST(WeaponFire, HeadHitDealsDamageTimesTheHeadMultiplier) {
  World world;
  const AgentId shooter = world.addAgent(agentAt({0, 0, 0}, kPlayerFaction));
  const AgentId target = world.addAgent(agentAt({10, 0, 0}));
  SeededRandom random;
  const WeaponTuning sniper = hitscan(WeaponKind::Sniper, 40, 2.5f, 1, 0);
  const glm::vec3 eye = world.findAgent(shooter)->headCenter();
  // The eye is the centre of the head, so starting 0.5 lower sends the level ray into the body and
  // the multiplier of 2.5 stays out.
  const auto body = fireWeapon(world, sniper, {eye + glm::vec3(0, -0.5f, 0), {1, 0, 0}, shooter}, random);
  EXPECT_FLOAT_EQ(body.damageDealt, 40);
  const auto head = fireWeapon(world, sniper, {eye, {1, 0, 0}, shooter}, random);
  ASSERT_EQ(head.hits.size(), 1u);
  EXPECT_EQ(head.hits[0].zone, HitZone::Head);
  EXPECT_FLOAT_EQ(head.damageDealt, 60) << "100 hit points less 40 leaves 60 to take";
  EXPECT_EQ(head.kills, 1);
  world.step(kStep);
  ASSERT_EQ(world.events().deaths.size(), 1u);
  EXPECT_TRUE(world.events().deaths[0].headshot);
  EXPECT_EQ(world.events().deaths[0].killer, shooter);
  EXPECT_EQ(world.findAgent(target)->hitPoints, 0);
}

TEST(WeaponFire, SpreadStaysInItsConeAndFollowsTheSeed) {
  SeededRandom a(42);
  SeededRandom b(42);
  const glm::vec3 aim = glm::normalize(glm::vec3(1, 0.2f, -0.5f));
  float widest = 0;
  for (int i = 0; i < 500; ++i) {
    const glm::vec3 d = scatter(aim, 5.0f, a);
    EXPECT_EQ(d, scatter(aim, 5.0f, b));
    // Rounding can lift the dot product of two unit vectors just above 1, where acos gives NaN,
    // hence the cap.
    widest = std::max(widest, glm::degrees(std::acos(std::min(1.0f, glm::dot(d, aim)))));
  }
  EXPECT_LE(widest, 5.0f + 1e-3f);
  EXPECT_GT(widest, 4.0f) << "the cone is used, not only its centre";
}

TEST(WeaponFire, ShotgunPelletsScatterAndEachDealsItsDamage) {
  World world;
  world.addAgent(agentAt({4, 0, 0}));
  // This agent shares the first one's position, so 8 hits and not 16 show that a pellet counts
  // against one body.
  world.findAgent(world.addAgent(agentAt({4, 0, 0})))->desc.gravityScale = 0;  // a second body behind
  SeededRandom random(5);
  const auto shot =
      fireWeapon(world, hitscan(WeaponKind::Shotgun, 5, 1, 8, 4), {{0, 1.0f, 0}, {1, 0, 0}, {}}, random);
  EXPECT_EQ(shot.hits.size(), 8u) << "a 4 degree cone at 4 m stays inside a body";
  EXPECT_FLOAT_EQ(shot.damageDealt, 40);
  std::set<float> spots;
  for (const RayHit& hit : shot.hits) spots.insert(hit.point.y);
  EXPECT_GT(spots.size(), 4u);
}

TEST(WeaponFire, RocketLauncherLaunchesAMissileFromItsShooter) {
  World world;
  const AgentId shooter = world.addAgent(agentAt({0, 0, 0}));
  WeaponTuning launcher;
  launcher.kind = WeaponKind::RocketLauncher;
  launcher.damage = 200;
  launcher.projectileSpeed = 30;
  launcher.blastRadius = 5;
  launcher.fuse = 10;
  SeededRandom random;
  // The direction has length 2 on purpose: the missile must still fly at 30 and not 60, so the
  // speed cannot depend on the length of the aim.
  const auto shot = fireWeapon(world, launcher, {{0, 1.5f, 0}, {0, 0, 2}, shooter}, random);
  const Projectile* missile = world.findProjectile(shot.projectile);
  ASSERT_NE(missile, nullptr);
  EXPECT_EQ(missile->kind, Projectile::Kind::Missile);
  EXPECT_EQ(missile->owner, shooter);
  EXPECT_NEAR(missile->velocity.z, 30, 1e-4f);
  EXPECT_TRUE(shot.hits.empty());
}

}  // namespace
}  // namespace platform::kit
