/*
 * Checks how KitObjectPool hands objects out and takes them back, and how KitWaveSpawner brings
 * NPCs on in waves, with and without such a pool. Each test builds its objects through a KitRig,
 * fills in the component fields first and calls setActive(true) last, then lets time pass with
 * rig.seconds or runFrame before looking at the outcome. NPCs are killed through rig.kit.damage,
 * so the spawner learns of a death by the same path as in a fight, and rig.kit.enemies() tells who
 * is still in the field.
 */
#include <gtest/gtest.h>

#include "platform/kit/KitFootstep.h"
#include "platform/kit/KitObjectPool.h"
#include "platform/kit/KitRig.h"
#include "platform/kit/KitWaveSpawner.h"
#include "platform/log/DebugLog.h"

namespace platform::kit::testing {
namespace {

// Pool numbers count from 1: the single prefab set here is pool 1, and 0 means "not pooled". The
// component belongs to an object made by the rig, so the reference is of use only while that rig
// lives.
KitObjectPool& soldierPool(KitRig& rig) {
  GameObject& object = rig.make("Pool", {0, 0, 0});
  auto* pool = object.addComponent<KitObjectPool>();
  pool->prefabs = {"Kit/Soldier"};
  object.setActive(true);
  return *pool;
}

TEST(KitObjectPoolTest, AGivenBackCopyIsTheNextOneTaken) {
  KitRig rig;
  KitObjectPool& pool = soldierPool(rig);
  GameObject* first = pool.spawn(1);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->activeInHierarchy());
  // The pool number has to be given again on release; it is the same one the copy was taken with.
  pool.release(*first, 1);
  EXPECT_FALSE(first->activeInHierarchy());
  EXPECT_EQ(pool.Pooled(1), 1);
  EXPECT_EQ(pool.spawn(1), first);
  EXPECT_EQ(pool.Pooled(1), 0);
  EXPECT_NE(pool.spawn(1), first) << "a second take while the first is out builds another";
}

TEST(KitObjectPoolTest, PoolZeroIsNotPooledAndAnUnknownPoolFallsBackToIt) {
  CapturingLogSink log;
  KitRig rig;
  KitObjectPool& pool = soldierPool(rig);
  GameObject* fresh = pool.spawn(0, "Kit/Soldier");
  ASSERT_NE(fresh, nullptr);
  // This Ref does not keep the object alive; it turns false once the object is destroyed, which is
  // what the test watches for.
  Ref<GameObject> kept(fresh->shared_from_this());
  pool.release(*fresh, 0);
  rig.engine.runFrame();
  EXPECT_FALSE(kept) << "pool 0 destroys what is given back";
  // With one prefab, 7 is out of range. The path in the second argument is what lets the call
  // still build a soldier the way pool 0 does, and the log line tells of the fallback.
  EXPECT_NE(pool.spawn(7, "Kit/Soldier"), nullptr);
  EXPECT_TRUE(log.contains("KitObjectPool on 'Pool': no pool 7 (it has 1); not pooled instead"));
}

TEST(KitObjectPoolTest, APooledNpcComesBackToTheRegistry) {
  KitRig rig;
  KitObjectPool& pool = soldierPool(rig);
  GameObject* soldier = pool.spawn(1);
  ASSERT_NE(soldier, nullptr);
  // No time passes between spawn, release and these checks, so the registry has to change within
  // the calls themselves.
  EXPECT_EQ(rig.kit.enemies().size(), 1u);
  pool.release(*soldier, 1);
  EXPECT_TRUE(rig.kit.enemies().empty());
  pool.spawn(1);
  EXPECT_EQ(rig.kit.enemies().size(), 1u);
}

// A rig with one spawner that builds its soldiers without a pool. The subscription made in the
// constructor captures this, so an instance must stay where it was built and not be copied or
// moved.
struct Waves {
  KitRig rig;
  KitWaveSpawner* spawner = nullptr;
  int cleared = 0;

  explicit Waves(std::vector<int> sizes) {
    GameObject& a = rig.make("SpawnA", {-5, 0, 20});
    GameObject& b = rig.make("SpawnB", {5, 0, 20});
    a.setActive(true);
    b.setActive(true);
    GameObject& object = rig.make("Waves", {0, 0, 0});
    spawner = object.addComponent<KitWaveSpawner>();
    spawner->templates = {"Kit/Soldier"};
    spawner->waveSizes = std::move(sizes);
    spawner->spawnPoints = {a.shared_from_this(), b.shared_from_this()};
    // Subscribed before the spawner's object is activated, so no report can come before the
    // counter listens.
    rig.kit.events().lastWaveCleared.subscribe([this](GameObject* const&) { ++cleared; });
    rig.kit.setAiEnabled(false);
    object.setActive(true);
  }
  void killAll() {
    // Loops over a copy because a death takes the NPC out of enemies(), which would upset a loop
    // over the live list. 1000 points are far more than a soldier has.
    for (KitNpc* npc : std::vector<KitNpc*>(rig.kit.enemies())) rig.kit.damage(npc->agentId(), 1000, {});
    rig.seconds(0.1);
  }
};

TEST(KitWaveSpawnerTest, WavesFollowEachOtherAndTheLastOneClearedIsReportedOnce) {
  // currentWave counts from 0: it is 0 while the two soldiers of the first wave stand and 1 once
  // the three of the second are out.
  Waves waves({2, 3});
  waves.rig.seconds(0.1);
  EXPECT_EQ(waves.spawner->currentWave, 0);
  ASSERT_EQ(waves.rig.kit.enemies().size(), 2u);
  EXPECT_NEAR(waves.rig.kit.enemies()[0]->transform().position().x, -5.0f, 0.01f) << "spawn points in turn";
  EXPECT_NEAR(waves.rig.kit.enemies()[1]->transform().position().x, 5.0f, 0.01f);
  waves.killAll();
  EXPECT_EQ(waves.spawner->currentWave, 1);
  EXPECT_EQ(waves.rig.kit.enemies().size(), 3u);
  // Clearing the first wave only brings on the next; lastWaveCleared waits for the final one.
  EXPECT_EQ(waves.cleared, 0);
  waves.killAll();
  EXPECT_EQ(waves.cleared, 1);
  EXPECT_TRUE(waves.spawner->cleared);
  waves.rig.seconds(1);
  EXPECT_EQ(waves.cleared, 1) << "once";
}

TEST(KitWaveSpawnerTest, AWaveIsNotClearedWhileOneOfItsNpcsLives) {
  Waves waves({2});
  waves.rig.seconds(0.1);
  // Fetched before the other soldier is hit, since a death shortens the list and shifts the
  // indices.
  KitNpc* survivor = waves.rig.kit.enemies()[1];
  waves.rig.kit.damage(waves.rig.kit.enemies()[0]->agentId(), 1000, {});
  waves.rig.seconds(1);
  EXPECT_EQ(waves.cleared, 0);
  EXPECT_EQ(waves.spawner->aliveInWave, 1);
  waves.rig.kit.damage(survivor->agentId(), 1000, {});
  waves.rig.seconds(0.1);
  EXPECT_EQ(waves.cleared, 1);
}

TEST(KitWaveSpawnerTest, PooledNpcsOfAClearedWaveAreReusedByTheNext) {
  KitRig rig;
  KitObjectPool& pool = soldierPool(rig);
  GameObject& object = rig.make("Waves", {0, 0, 20});
  auto* spawner = object.addComponent<KitWaveSpawner>();
  spawner->templates = {"Kit/Soldier"};
  // Gives the one template pool number 1, the soldier pool; both waves of one soldier draw from
  // it.
  spawner->poolIndices = {1};
  spawner->waveSizes = {1, 1};
  // shared_from_this gives a pointer to a base type, so it is cast back to the component's own
  // type before the Ref is made.
  spawner->pool = Ref<KitObjectPool>(std::static_pointer_cast<KitObjectPool>(pool.shared_from_this()));
  rig.kit.setAiEnabled(false);
  object.setActive(true);
  rig.seconds(0.1);
  ASSERT_EQ(rig.kit.enemies().size(), 1u);
  KitNpc* first = rig.kit.enemies()[0];
  first->gameObject().getComponent<KitNpcDamage>()->ragdollDeath = true;  // it stays where it falls
  Ref<GameObject> kept(first->gameObject().shared_from_this());
  rig.kit.damage(first->agentId(), 1000, {});
  rig.seconds(0.1);
  // The count outlives the recycling: the soldier that comes back still shows the one hit, while
  // dead and hitPoints start afresh.
  EXPECT_EQ(first->damage()->hitsTaken, 1) << "its own hit and death hooks ran before it was recycled";
  EXPECT_TRUE(kept);
  ASSERT_EQ(spawner->currentWave, 1);
  ASSERT_EQ(rig.kit.enemies().size(), 1u);
  EXPECT_EQ(rig.kit.enemies()[0], first) << "the fallen soldier went back to the pool and came out again";
  EXPECT_FALSE(first->damage()->dead);
  EXPECT_FLOAT_EQ(first->damage()->hitPoints, 80.0f) << "back at full health";
}

TEST(KitWaveSpawnerTest, APooledBodyGoesBackToItsPoolOnceItsStayIsOverAndWakesWhenTaken) {
  KitRig rig;
  KitObjectPool& pool = soldierPool(rig);
  GameObject& object = rig.make("Waves", {0, 0, 20});
  auto* spawner = object.addComponent<KitWaveSpawner>();
  spawner->templates = {"Kit/Soldier"};
  spawner->poolIndices = {1};
  // One wave of two with only one killed: the wave stays open, so the body goes back because its
  // stay has run out and not because a wave ended.
  spawner->waveSizes = {2};
  spawner->pool = Ref<KitObjectPool>(std::static_pointer_cast<KitObjectPool>(pool.shared_from_this()));
  rig.kit.setAiEnabled(false);
  object.setActive(true);
  rig.seconds(0.1);
  ASSERT_EQ(rig.kit.enemies().size(), 2u);
  KitNpc* fallen = rig.kit.enemies()[0];
  KitNpcDamage* hurt = fallen->damage();
  hurt->ragdollDeath = true;
  hurt->bodyStay = 1.0f;
  // Taken once both soldiers are out, so the later check counts just the returned body, however
  // many idle copies the pool already had.
  const int pooledBefore = pool.Pooled(1);
  auto* steps = fallen->gameObject().addComponent<KitFootstep>();
  rig.kit.damage(fallen->agentId(), 1000, {});
  // Half of the 1 s stay; the further second below brings the total to 1.5 s, past its end.
  rig.seconds(0.5);
  EXPECT_TRUE(fallen->gameObject().activeSelf()) << "it lies where it fell for its stay";
  EXPECT_FALSE(steps->enabled());
  rig.seconds(1.0);
  EXPECT_FALSE(fallen->gameObject().activeSelf());
  EXPECT_EQ(pool.Pooled(1), pooledBefore + 1) << "back in its pool, not destroyed";
  GameObject* again = pool.spawn(1);
  ASSERT_EQ(again, &fallen->gameObject());
  EXPECT_TRUE(steps->enabled()) << "what its death stilled moves again";
}

}  // namespace
}  // namespace platform::kit::testing
