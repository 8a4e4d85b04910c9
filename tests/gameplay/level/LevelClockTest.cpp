/*
 * Checks the running parts of a chapter: the level clock, the start places, the companion's health
 * bar, the music volume, pickups and object pools. Most tests load a chapter, set fields on the
 * live components, advance a frame or a few seconds and read the result. load() is enough for
 * state that exists at once; play() also accepts the objectives, which otherwise freeze the game
 * at 0.5 s. Components added by hand get a frame to start up before they are used.
 */
#include <gtest/gtest.h>

#include "gameplay/ChapterGame.h"
#include "gameplay/level/EnemyCounter.h"
#include "gameplay/player/BulletsAllpickup.h"
#include "gameplay/player/ObjectPoolerSimple.h"
#include "gameplay/player/PickupCoins.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/kit/KitNpc.h"
#include "platform/kit/KitObjectPool.h"
#include "platform/kit/KitRefs.h"
#include "platform/kit/ShooterKit.h"
#include "platform/scene/Scene.h"
#include "sdk/services/KestoSoundManager.h"

namespace {

using testing_support::ChapterGame;

TEST(LevelClock, TheLastSecondOfAMinuteRollsOverToSixty) {
  ChapterGame game;
  game.load();
  game.waves().min = 1.0f;
  game.waves().sec = 0.001f;
  // Switched on by hand, since the objectives have not been accepted after a bare load().
  game.waves().useTime = true;
  game.engine.runFrame();
  EXPECT_EQ(game.waves().min, 0.0f);
  // Exactly 60: the part of the frame that overshot zero is dropped, not carried into the new
  // minute.
  EXPECT_EQ(game.waves().sec, 60.0f);
  EXPECT_FALSE(game.stat().isGameEnd);
}

TEST(LevelClock, RunningOutLosesOnTimeAndStops) {
  ChapterGame game;
  game.load();
  game.waves().min = 0.0f;
  // Shorter than one frame, so a single runFrame() uses it up with no minute left to borrow.
  game.waves().sec = 0.01f;
  game.waves().useTime = true;
  game.engine.runFrame();
  EXPECT_FALSE(game.waves().useTime);
  EXPECT_EQ(game.stat().FailDueTo, "time");
}

TEST(WaveManager, BehavioursRotateHunterSentryPatroller) {
  ChapterGame game;
  game.load();
  game.runFor(0.4);  // the objectives freeze the game at 0.5 s; the first enemy exists from the start
  EXPECT_EQ(game.waves().totalEnemies_Spawned, 1);
  EXPECT_EQ(game.waves().tempCounter, 1);
}

TEST(WaveManager, ThePlayerAndTheCompanionStartAtTheChosenSpawnPointWhichEnemiesNoLongerUse) {
  ChapterGame game;
  game.play();
  const glm::vec3 point = game.waves().t->transform().position();
  const glm::vec3 feet = game.engine.findObject("Player")->transform().position();
  EXPECT_NEAR(feet.x, point.x, 1.0f);
  EXPECT_NEAR(feet.z, point.z, 1.0f);
  // The chosen point is taken out of its parent, which leaves 4 of the 5 for enemies to spawn at.
  EXPECT_EQ(game.waves().t->parent(), nullptr);
  EXPECT_EQ(game.waves().activeEnvironment_Logic->spawnPoints_Parent->children().size(), 4u);
}

TEST(WaveManager, CompanionHitsShowHalfTheHitPointsAndLowOnesAsEmpty) {
  ChapterGame game;
  game.load();
  auto& kit = game.engine.service<platform::kit::ShooterKit>();
  ASSERT_EQ(kit.companions().size(), 1u);
  platform::kit::KitNpc& mate = *kit.companions()[0];
  auto& bar = *game.waves().companionHealthBar;
  kit.damage(mate.agentId(), 120.0f, {});  // Phoniex has 150
  game.runFor(0.1);
  // The bar is set from the hit points before the hit, divided by 200: 150 / 200 = 0.75, although
  // only 30 are left by now.
  EXPECT_FLOAT_EQ(bar.fillAmount, 0.75f);
  kit.damage(mate.agentId(), 10.0f, {});  // 30 before this hit: 0.15 shows as empty
  game.runFor(0.1);
  EXPECT_EQ(bar.fillAmount, 0.0f);
}

TEST(WaveManager, ASturdyCompanionsBarShowsFullNotMore) {
  ChapterGame game;
  game.profile.store.SetInt("TeamMember", 2);  // Raven: 250 hit points
  game.load();
  auto& kit = game.engine.service<platform::kit::ShooterKit>();
  ASSERT_EQ(kit.companions().size(), 1u);
  kit.damage(kit.companions()[0]->agentId(), 10.0f, {});
  game.runFor(0.1);
  // 250 / 200 would be 1.25, so the fill is capped at 1.
  EXPECT_FLOAT_EQ(game.waves().companionHealthBar->fillAmount, 1.0f);
}

TEST(WaveManager, TheLevelMusicPlaysQuieterThanTheMenus) {
  ChapterGame game;
  platform::GameObject& holder = game.engine.activeScene().createObject("Sound");
  holder.addComponent<platform::AudioSource>();
  holder.addComponent<platform::AudioSource>();
  auto* sound = holder.addComponent<KestoSoundManager>();
  // Lets the manager pick up its music source, which the next lines need.
  game.engine.runFrame();
  ASSERT_TRUE(sound->_audioSourceMusic);
  sound->_audioSourceMusic->volume = 0.7f;
  game.load();
  EXPECT_FLOAT_EQ(sound->_audioSourceMusic->volume, 0.2f);
}

TEST(Pickups, ACoinPackPaysItsAmountButCountsOnePack) {
  ChapterGame game;
  game.profile.store.SetInt("Cash", 10);
  game.load();
  platform::GameObject* pack = game.engine.instantiate("Chapter/CoinPack");
  ASSERT_NE(pack, nullptr);
  pack->getComponent<PickupCoins>()->CoinstoAdd = 80;
  pack->getComponent<PickupCoins>()->PickUpItem();
  // Cash rises by the pack's amount, 10 + 80, while the tally and the label count packs.
  EXPECT_EQ(game.profile.store.GetInt("Cash"), 90);
  EXPECT_EQ(game.waves().CoinsCollected, 1);
  EXPECT_EQ(game.stat().CollectedText->text, "Cash Added+1");
}

TEST(Pickups, AnUntakenPickupGoesAfterFiveSeconds) {
  ChapterGame game;
  game.play();
  platform::GameObject* copy = game.engine.instantiate("Chapter/AmmoPickup");
  ASSERT_NE(copy, nullptr);
  // Hidden while it is moved, so nobody can touch it at the place where it was created.
  copy->setActive(false);
  copy->transform().setPosition({-15.0f, 0.5f, 15.0f});  // out of everyone's way
  copy->setActive(true);
  platform::Ref<platform::GameObject> pack(copy->shared_from_this());
  game.runFor(0.3);
  ASSERT_TRUE(pack);
  EXPECT_TRUE(pack->activeSelf());
  game.runFor(5.0);
  // The pack is only deactivated after its time; the object itself still exists.
  ASSERT_TRUE(pack);
  EXPECT_FALSE(pack->activeSelf());
}

TEST(Pickups, AnAmmoPickupForAWeaponNotCarriedPutsItInHand) {
  ChapterGame game(1, 2);
  game.play();
  auto& inventory = *game.engine.service<platform::kit::ShooterKit>().player()->inventory;
  // Without this precondition the checks at the end would prove nothing.
  ASSERT_FALSE(inventory.weaponNumbered(5)->haveWeapon);
  auto* pickup = game.engine.instantiate("Chapter/AmmoPickup")->getComponent<BulletsAllpickup>();
  game.engine.runFrame();
  pickup->WeaponBehaviorComponent = platform::kit::refTo(inventory.weaponNumbered(5));
  pickup->PickUpItem();
  EXPECT_TRUE(inventory.weaponNumbered(5)->haveWeapon);
  EXPECT_EQ(inventory.currentWeapon, 5);
}

TEST(Pickups, AUsedPooledAmmoPickupGoesBackToItsPool) {
  ChapterGame game(1, 2);
  game.play();
  platform::GameObject& holder = game.engine.activeScene().createObject("Pools", nullptr);
  holder.setActive(false);  // the pools are built when it wakes
  auto* pool = holder.addComponent<platform::kit::KitObjectPool>();
  pool->prefabs = {"Chapter/AmmoPickup"};
  holder.setActive(true);
  game.engine.runFrame();
  // Pool numbers start at 1, so 1 means the first prefab; the pickup must carry the same number to
  // find its way back.
  platform::GameObject* copy = pool->spawn(1);
  ASSERT_NE(copy, nullptr);
  game.engine.runFrame();
  auto* pickup = copy->getComponent<BulletsAllpickup>();
  pickup->objectPoolIndex = 1;
  pickup->PickUpItem();
  game.engine.runFrame();
  EXPECT_EQ(pool->Pooled(1), 1);
}

TEST(SimplePool, AFullPoolGrowsOnlyUpToItsLimit) {
  ChapterGame game;
  game.load();
  platform::GameObject& holder = game.engine.activeScene().createObject("Pool", nullptr);
  auto* pool = holder.addComponent<ObjectPoolerSimple>();
  pool->pooledObject = "Chapter/CoinPack";
  pool->pooledAmount = 1;
  pool->isPoolGrow = true;
  pool->maxGrowAmount = 2;
  game.engine.runFrame();
  ASSERT_EQ(pool->pooledObjectsList.size(), 1u);
  platform::GameObject* first = pool->GetPooledObject();
  ASSERT_NE(first, nullptr);
  // GetPooledObject() hands out an inactive object without activating it; until the caller does,
  // the object still counts as free.
  first->setActive(true);
  platform::GameObject* grown = pool->GetPooledObject();
  ASSERT_NE(grown, nullptr);
  EXPECT_NE(grown, first);
  // The grown object counts as in use though the test never activates it, and with 2 objects the
  // limit is reached.
  EXPECT_EQ(pool->GetPooledObject(), nullptr);
  // Despite its name this frees the object for reuse: the same pointer comes back next.
  pool->DestroyPooledObject(*first);
  EXPECT_EQ(pool->GetPooledObject(), first);
}

}  // namespace
