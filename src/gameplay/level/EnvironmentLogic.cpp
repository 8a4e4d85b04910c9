/*
 * Answers what an environment's scene data says about one level: its kill target and the size of
 * its start group. Both lookups test the index first and fall back to a usable number, so a list
 * that is too short gives a logged error instead of a read past its end.
 */
#include "gameplay/level/EnvironmentLogic.h"

#include "platform/core/GameObject.h"
#include "platform/log/DebugLog.h"
#include "platform/scene/Scene.h"

void EnvironmentLogic::reflect(platform::TypeBuilder<EnvironmentLogic>& type) {
  type.field("level_Name", &EnvironmentLogic::level_Name)
      .field("total_Levels", &EnvironmentLogic::total_Levels)
      .field("enemies_PerLevel_AtStart", &EnvironmentLogic::enemies_PerLevel_AtStart)
      .field("enemies_ToBe_Killed_PerLevel", &EnvironmentLogic::enemies_ToBe_Killed_PerLevel)
      .field("enemies_AtStart_PerLevel", &EnvironmentLogic::enemies_AtStart_PerLevel)
      .field("spawnPoints_Parent", &EnvironmentLogic::spawnPoints_Parent)
      .field("enemyPatrolPointsParent", &EnvironmentLogic::enemyPatrolPointsParent);
}

namespace {

// Levels count from 0, so a list of 3 covers levels 0 to 2. The size is cast to int to keep the
// comparison signed.
bool hasEntry(const std::vector<int>& list, int level) {
  return level >= 0 && level < static_cast<int>(list.size());
}

}  // namespace

int EnvironmentLogic::killTarget(int level) const {
  if (hasEntry(enemies_ToBe_Killed_PerLevel, level))
    return enemies_ToBe_Killed_PerLevel[static_cast<std::size_t>(level)];
  reportMissing("enemies_ToBe_Killed_PerLevel", level);
  return 0;
}

int EnvironmentLogic::startGroup(int level) const {
  // An empty table is a valid choice and is not reported; only a table that is filled but too
  // short for the level logs an error.
  if (enemies_AtStart_PerLevel.empty()) return enemies_PerLevel_AtStart;
  if (hasEntry(enemies_AtStart_PerLevel, level))
    return enemies_AtStart_PerLevel[static_cast<std::size_t>(level)];
  reportMissing("enemies_AtStart_PerLevel", level);
  return enemies_PerLevel_AtStart;
}

void EnvironmentLogic::reportMissing(const char* field, int level) const {
  platform::DebugLog::error(gameObject().scene().name() + ": object '" + gameObject().path() + "': field '" +
                            field + "' has no entry for level " + std::to_string(level));
}
