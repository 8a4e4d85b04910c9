#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/kit/KitPlayer.h"
#include "platform/kit/KitWeaponInventory.h"
#include "platform/ui/Widgets.h"

/// The game's layer on the kit's player: pickups, flags and doors by their tags, the medic-kit button
/// and its stock, switching to an owned weapon, and the nearest-enemy search.
class CustomCharacterController : public platform::Component {
  SF_COMPONENT(CustomCharacterController)

 public:
  static constexpr float kMedicKitHeal = 200.0f;

  platform::Ref<platform::kit::KitPlayer> fpSPlayer;
  platform::Ref<platform::kit::KitWeaponInventory> playerWeapons;
  int totalMedicKitsAvailable = 0;
  platform::Ref<platform::Text> medicKitText;
  int flagCapturedNumbers = 0;
  std::vector<platform::Ref<platform::GameObject>> enemiesList;
  platform::Ref<platform::GameObject> closestEnemy;
  float maxRange = 1000.0f;
  int CrntGun = 0;
  static void reflect(platform::TypeBuilder<CustomCharacterController>& type);

  static CustomCharacterController* instance();

  void start() override;
  void update() override;
  void onDestroy() override;
  void onTriggerEnter(platform::GameObject& other) override;
  void onTriggerStay(platform::GameObject& other) override;
  void onCollisionEnter(platform::GameObject& other) override;

  void SwitchUnlockedWeapons(int gunIndex);
  void RefillPlayerHealth();
  void ClosestEnemy();

 private:
  void showMedicKits();
  static platform::Ref<CustomCharacterController> instance_;
  int healthSubscription_ = 0;
};
