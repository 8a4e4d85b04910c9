#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

/// One environment's fight data: how many enemies start, each level's kill target, and the parents of
/// the spawn points (player and enemies) and of the patrol routes. Scene data only.
class EnvironmentLogic : public platform::Component {
  SF_COMPONENT(EnvironmentLogic)

 public:
  std::string level_Name;
  int total_Levels = 0;
  int enemies_PerLevel_AtStart = 1;
  std::vector<int> enemies_ToBe_Killed_PerLevel;
  platform::Ref<platform::GameObject> spawnPoints_Parent;
  platform::Ref<platform::GameObject> enemyPatrolPointsParent;
  static void reflect(platform::TypeBuilder<EnvironmentLogic>& type);

  /// The kill target of `level`; 0 with one error naming the object when the list is too short.
  int killTarget(int level) const;
};
