/*
 * Places the player in a gameplay scene, then feeds enemies into it on a timer. At start the
 * stored grenade stock goes to the weapon, a randomly drawn point gives the player a position and
 * the camera its angles, and the stored level number picks the entries of the per-level lists.
 * Those lists are checked once, before the routine starts; the routine indexes them with no checks
 * of its own, so the check has to stay ahead of it.
 */
#include "gameplay/level/AutomateLevelManager.h"

#include "gameplay/player/PlayerPlacement.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/kit/KitNpc.h"
#include "platform/log/DebugLog.h"
#include "platform/scene/Scene.h"
#include "profile/GameConfiguration.h"
#include "profile/ProfileKeys.h"

void AutomateLevelManager::reflect(platform::TypeBuilder<AutomateLevelManager>& type) {
  type.field("fps_Player", &AutomateLevelManager::fps_Player)
      .field("playerCameraSmoothMouseLook", &AutomateLevelManager::playerCameraSmoothMouseLook)
      .field("player_Spawn_Points", &AutomateLevelManager::player_Spawn_Points)
      .field("types_OF_NPC", &AutomateLevelManager::types_OF_NPC)
      .field("npc_Spawn_Points", &AutomateLevelManager::npc_Spawn_Points)
      .field("total_Enemies_Per_Level", &AutomateLevelManager::total_Enemies_Per_Level)
      .field("damageToPlayer", &AutomateLevelManager::damageToPlayer)
      .field("gernadeWeaaponBehaviour", &AutomateLevelManager::gernadeWeaaponBehaviour)
      .field("levelNumber", &AutomateLevelManager::levelNumber)
      .field("time_BTW_NPC_Spawns", &AutomateLevelManager::time_BTW_NPC_Spawns)
      .field("time_Before_Start_Spawning", &AutomateLevelManager::time_Before_Start_Spawning);
}

void AutomateLevelManager::start() {
  if (gernadeWeaaponBehaviour)
    gernadeWeaaponBehaviour->ammo = GameConfiguration::GetIntegerKeyValue(GameConfiguration::KEY_GRENADE, 0);
  // With no spawn points, or an empty reference at the drawn one, the player and the camera stay
  // as the scene placed them.
  if (!player_Spawn_Points.empty()) {
    // The index relies on the draw leaving out its upper bound: with 3 points it must be 0, 1 or
    // 2.
    const int a = engine().random().range(0, static_cast<int>(player_Spawn_Points.size()));
    if (platform::GameObject* point = player_Spawn_Points[static_cast<std::size_t>(a)].get()) {
      if (fps_Player) placePlayer(*fps_Player, point->transform().position());
      const glm::vec3 angles = point->transform().eulerAngles();
      // The third angle is held at 0, so a point that is rolled sideways does not tilt the view.
      if (playerCameraSmoothMouseLook) playerCameraSmoothMouseLook->baseRotation = {angles.x, angles.y, 0.0f};
    }
  }
  // The stored level replaces the number that the scene data gave this field.
  levelNumber = GameConfiguration::GetIntegerKeyValue(ProfileKeys::currentLevelKey(), 0);
  if (levelDataFits()) startRoutine(spawning());
}

bool AutomateLevelManager::levelDataFits() const {
  const auto level = static_cast<std::size_t>(levelNumber);
  std::string problem;
  // The cast above turns a negative level into a huge index, so the sign is tested first.
  if (levelNumber < 0 || level >= total_Enemies_Per_Level.size())
    problem = "total_Enemies_Per_Level";
  else if (level >= damageToPlayer.size())
    problem = "damageToPlayer";
  if (!problem.empty()) {
    platform::DebugLog::error(gameObject().scene().name() + ": object '" + gameObject().path() +
                              "': field '" + problem + "' has no entry for level " +
                              std::to_string(levelNumber));
    return false;
  }
  if (types_OF_NPC.empty() || npc_Spawn_Points.empty()) {
    platform::DebugLog::error(gameObject().scene().name() + ": object '" + gameObject().path() +
                              "': fields 'types_OF_NPC' and 'npc_Spawn_Points' must not be empty");
    return false;
  }
  return true;
}

platform::Routine AutomateLevelManager::spawning() {
  co_await platform::WaitSeconds(time_Before_Start_Spawning);
  const auto level = static_cast<std::size_t>(levelNumber);
  for (int i = 0; i < total_Enemies_Per_Level[level]; ++i) {
    const int kind = engine().random().range(0, static_cast<int>(types_OF_NPC.size()));
    const int point = engine().random().range(0, static_cast<int>(npc_Spawn_Points.size()));
    platform::GameObject* where = npc_Spawn_Points[static_cast<std::size_t>(point)].get();
    platform::GameObject* enemy = engine().instantiate(types_OF_NPC[static_cast<std::size_t>(kind)]);
    // The loop counts turns, not enemies: a template that yields no object still uses up its turn.
    if (enemy && where) {
      if (auto* npc = enemy->getComponent<platform::kit::KitNpc>()) {
        npc->placeAt(where->transform().position());
        npc->hunt = true;
        npc->attackDamage = damageToPlayer[level];
      }
    }
    // The wait follows the last enemy too. With both times at 1 second and 3 enemies, they appear
    // at about 1, 2 and 3 seconds and the routine ends at about 4.
    co_await platform::WaitSeconds(time_BTW_NPC_Spawns);
  }
  platform::DebugLog::info("End Of Coroutine");
}
