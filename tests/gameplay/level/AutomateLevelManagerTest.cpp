/*
 * Checks that AutomateLevelManager takes both the enemy count and the damage from its tables by
 * the current level number. spawner() needs a loaded chapter, because it looks up Spawn1 in the
 * scene.
 */
#include <gtest/gtest.h>

#include "gameplay/ChapterGame.h"
#include "gameplay/level/AutomateLevelManager.h"
#include "platform/core/GameObject.h"
#include "platform/kit/KitNpc.h"
#include "platform/scene/Scene.h"

namespace {

using testing_support::ChapterGame;

// Exact float comparison works because the tests look for the very literals put into
// damageToPlayer; that value also tells these hunters from the chapter's own.
int huntersWithDamage(ChapterGame& game, float damage) {
  int count = 0;
  for (auto* npc : game.engine.findAll<platform::kit::KitNpc>())
    if (npc->hunt && npc->attackDamage == damage) ++count;
  return count;
}

AutomateLevelManager& spawner(ChapterGame& game, std::vector<int> totals) {
  platform::GameObject& holder = game.engine.activeScene().createObject("Spawner");
  auto& manager = *holder.addComponent<AutomateLevelManager>();
  manager.types_OF_NPC = {"Chapter/EnemyRifleman"};
  manager.npc_Spawn_Points = {game.engine.findObject("Spawn1")->shared_from_this()};
  manager.total_Enemies_Per_Level = std::move(totals);
  manager.damageToPlayer = {7.0f, 9.0f};
  manager.time_Before_Start_Spawning = 0.1f;
  manager.time_BTW_NPC_Spawns = 0.1f;
  return manager;
}

TEST(AutomateLevelManager, SpawnsTheLevelsCountOfHuntersWithItsDamage) {
  ChapterGame game(1, 2);
  game.load();
  // Level 1 reads index 1 of both tables: 3 enemies with damage 9. A 0.1 s delay and 0.1 s gaps
  // fit them into 0.45 s.
  spawner(game, {1, 3});
  game.runFor(0.45);  // the objectives freeze the game at 0.5 s
  EXPECT_EQ(huntersWithDamage(game, 9.0f), 3);
}

TEST(AutomateLevelManager, ALevelMissingFromItsTablesSpawnsNothing) {
  ChapterGame game(1, 2);
  game.load();
  // Only level 0 has a count here, though damage has an entry for level 1.
  spawner(game, {4});
  game.runFor(0.45);
  EXPECT_EQ(huntersWithDamage(game, 9.0f) + huntersWithDamage(game, 7.0f), 0);
}

}  // namespace
