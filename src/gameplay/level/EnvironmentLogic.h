#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

/// One environment's fight data: how many enemies start, each level's kill target, and the parents of
/// the spawn points (player and enemies) and of the patrol routes. Scene data only. The start group is
/// a table by level when `enemies_AtStart_PerLevel` is filled, else the one number for every level.
class EnvironmentLogic : public platform::Component {
  SF_COMPONENT(EnvironmentLogic)

 public:
  std::string level_Name;
  int total_Levels = 0;
  int enemies_PerLevel_AtStart = 1;
  std::vector<int> enemies_ToBe_Killed_PerLevel;
  std::vector<int> enemies_AtStart_PerLevel;
  platform::Ref<platform::GameObject> spawnPoints_Parent;
  platform::Ref<platform::GameObject> enemyPatrolPointsParent;
  static void reflect(platform::TypeBuilder<EnvironmentLogic>& type);

  /// The kill target of `level`; 0 with one error naming the object when the list is too short.
  int killTarget(int level) const;
  /// The start group of `level`; `enemies_PerLevel_AtStart` when the table is empty, or with one error
  /// naming the object when the table is too short.
  int startGroup(int level) const;

 private:
  void reportMissing(const char* field, int level) const;
};
