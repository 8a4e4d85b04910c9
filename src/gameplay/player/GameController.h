#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/kit/KitWeapon.h"
#include "platform/kit/KitWeaponInventory.h"

class LevelController;

/// The template scene's game: shows the selected level's root and its objective, arms the player, and
/// on completion records progress and pays the level's reward. A level ends once: after a win or a
/// loss, later wins and losses change nothing.
class GameController : public platform::Component {
  SF_COMPONENT(GameController)

 public:
  static constexpr double kCompletePanelSeconds = 3.0;
  static constexpr int kKillCoins = 10;
  static constexpr int kCompletionBonus = 50;

  platform::Ref<platform::GameObject> PlayerCharacter;
  std::vector<platform::Ref<platform::GameObject>> Levels;
  int currentLevel = 0;
  platform::Ref<platform::kit::KitWeaponInventory> playerWeaponComponent;
  std::vector<platform::Ref<platform::kit::KitWeapon>> weaponsUsedinGame;
  int currentWeaponIndex = 0;
  int enemyKilled = 0;
  int headshotCount = 0;
  int reward = 0;
  int isFirstLevelPlayedFirstTime = 0;
  int currentCompleteLevel = 0;
  static void reflect(platform::TypeBuilder<GameController>& type);

  static GameController* instance();

  void awake() override;
  void start() override;
  void onDestroy() override;

  void Init();
  void SelectWeapon();
  void GetObjectivesDetail(platform::Ref<platform::GameObject> level);
  void SetLevelComplete();
  void ShowLevelCompletePanel();
  void ShowLevelFailedPanel();

 private:
  void feedKit();
  void subscribe();
  void listenToLevel();
  void putPlayerAt(const LevelController& level) const;
  bool ended() const { return won_ || lost_; }

  static platform::Ref<GameController> instance_;
  int waveSubscription_ = 0;
  int playerDiedSubscription_ = 0;
  bool won_ = false;
  bool lost_ = false;
};
