#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/kit/KitLookController.h"
#include "platform/kit/KitWeapon.h"

/// A simple spawner for a gameplay scene: the player starts at a random point and a fixed number of
/// hunting enemies appear at random points, one after another. It never watches them.
class AutomateLevelManager : public platform::Component {
  SF_COMPONENT(AutomateLevelManager)

 public:
  platform::Ref<platform::GameObject> fps_Player;
  platform::Ref<platform::kit::KitLookController> playerCameraSmoothMouseLook;
  std::vector<platform::Ref<platform::GameObject>> player_Spawn_Points;
  std::vector<std::string> types_OF_NPC;  ///< enemy template (prefab) names
  std::vector<platform::Ref<platform::GameObject>> npc_Spawn_Points;
  std::vector<int> total_Enemies_Per_Level;
  std::vector<float> damageToPlayer;
  platform::Ref<platform::kit::KitWeapon> gernadeWeaaponBehaviour;
  int levelNumber = 0;
  float time_BTW_NPC_Spawns = 1.0f;
  float time_Before_Start_Spawning = 1.0f;
  static void reflect(platform::TypeBuilder<AutomateLevelManager>& type);

  void start() override;

 private:
  platform::Routine spawning();
  bool levelDataFits() const;
};
