#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Signal.h"
#include "platform/kit/KitEvents.h"
#include "platform/kit/KitWeapon.h"
#include "platform/kit/KitWeaponInventory.h"
#include "platform/touch/KitTouchControls.h"
#include "platform/ui/Widgets.h"

/// The HUD's enemy count (still to kill in the campaign, killed in the endless mode) and the level's
/// headshots, the grenade stock kept in step with the grenade weapon, the field weapons the player
/// picked up, and the short delay between the last enemy's death and the level's completion. It calls
/// neither the wave manager nor GameStat: what they need to hear it raises as a notice.
class EnemyCounter : public platform::Component {
  SF_COMPONENT(EnemyCounter)

 public:
  platform::Ref<platform::kit::KitWeapon> m64PickUp_Weapon;
  platform::Ref<platform::kit::KitWeapon> scriflePickUp_Weapon;
  platform::Ref<platform::kit::KitWeapon> gernadeWeaaponBehaviour;
  platform::Ref<platform::Text> gernadeLeftText;
  std::vector<int> LevelEnemies;
  platform::Ref<platform::GameObject> captureFlagInicator;
  bool isDisableFlagIndicator = false;
  float flagDisableTime = 7.0f;
  int RemainingEnemies = 0;
  platform::Ref<platform::Text> RemainingText;
  int SelectedLevel = 0;
  int totalEnemies = 0;
  int totalGernade = 0;
  bool isPickUpGun = false;
  int HeadSHotCOunter = 0;
  bool isMedicKit = false;  ///< the medic-kit stock changed in a panel: the player glue re-reads it
  static void reflect(platform::TypeBuilder<EnemyCounter>& type);

  static EnemyCounter* instance();

  /// The delay before completion (or the endless wait for the flag) is over: the level is won.
  static inline platform::Signal<> completionDue;
  /// A living enemy was hit in the head; HeadSHotCOunter already holds it.
  static inline platform::Signal<> headshotCounted;

  void start() override;
  void update() override;
  void onDestroy() override;

  /// An enemy died: one fewer to kill in the campaign, one more kill in the endless mode.
  void enemyDown();
  /// The campaign's count as the wave manager keeps it (the endless count is this counter's own).
  void showKillsToGo(int remaining, int target);
  void ShowGernadeMedicKitPanel();
  void IsInfiniteMode();
  void CheckPickUpGunsDetails();
  /// Starts the level-won delay: FlagCaptured once flagDisableTime seconds of game time have passed.
  void DisbaleFlagIndicator();
  void FlagCaptured();

 private:
  platform::Routine flagDelay();
  void adoptPlayerGrenade();
  void onHit(const platform::kit::KitHit& hit);
  void drawCampaignCount();
  bool retireFieldWeapon(platform::kit::KitWeapon& weapon, platform::kit::KitWeaponInventory& inventory);
  static constexpr int kM64 = 8;    ///< the field weapons' numbers: M64C
  static constexpr int kRifle = 5;  ///< and SCRIFLE

  static platform::Ref<EnemyCounter> instance_;
  int pickupSubscription_ = 0;
  int hitSubscription_ = 0;
  platform::Ref<platform::KitTouchControls> touch_;  ///< found once: the panel asks every frame
};
