#include "gameplay/level/EnvironmentLogic.h"

#include "platform/core/GameObject.h"
#include "platform/log/DebugLog.h"
#include "platform/scene/Scene.h"

void EnvironmentLogic::reflect(platform::TypeBuilder<EnvironmentLogic>& type) {
  type.field("level_Name", &EnvironmentLogic::level_Name)
      .field("total_Levels", &EnvironmentLogic::total_Levels)
      .field("enemies_PerLevel_AtStart", &EnvironmentLogic::enemies_PerLevel_AtStart)
      .field("enemies_ToBe_Killed_PerLevel", &EnvironmentLogic::enemies_ToBe_Killed_PerLevel)
      .field("spawnPoints_Parent", &EnvironmentLogic::spawnPoints_Parent)
      .field("enemyPatrolPointsParent", &EnvironmentLogic::enemyPatrolPointsParent);
}

int EnvironmentLogic::killTarget(int level) const {
  if (level >= 0 && level < static_cast<int>(enemies_ToBe_Killed_PerLevel.size()))
    return enemies_ToBe_Killed_PerLevel[static_cast<std::size_t>(level)];
  platform::DebugLog::error(gameObject().scene().name() + ": object '" + gameObject().path() +
                            "': field 'enemies_ToBe_Killed_PerLevel' has no entry for level " +
                            std::to_string(level));
  return 0;
}
