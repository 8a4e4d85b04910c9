#pragma once

#include <vector>

#include "gameplay/player/LookAtEnemy.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/kit/KitPlayer.h"
#include "platform/kit/KitWeaponInventory.h"
#include "platform/render/Animator.h"
#include "platform/ui/Widgets.h"

/// The game's layer on the kit's player: pickups, flags and doors by their tags, the medic-kit button
/// and its stock, switching to an owned weapon, and the nearest-enemy search. The enemies the kit's
/// registry takes in join `enemiesList` (and leave it with the registry); while any aim tracker is
/// listed, the search runs every frame.
class CustomCharacterController : public platform::Component {
  SF_COMPONENT(CustomCharacterController)

 public:
  static constexpr float kMedicKitHeal = 200.0f;

  platform::Ref<platform::Animator> medicKitUIAnimator;
  platform::Ref<platform::Image> medicKitImage;
  platform::Ref<platform::AudioSource> flagCapturedSound;
  platform::Ref<platform::kit::KitPlayer> fpSPlayer;
  platform::Ref<platform::kit::KitWeaponInventory> playerWeapons;
  int totalMedicKitsAvailable = 0;
  platform::Ref<platform::Text> medicKitText;
  int flagCapturedNumbers = 0;
  std::vector<platform::Ref<LookAtEnemy>> lookAtEnemies;
  std::vector<platform::Ref<platform::GameObject>> enemiesList;
  platform::Ref<platform::GameObject> closestEnemy;
  float maxRange = 1000.0f;
  int CrntGun = 0;
  /// The HUD's player widgets: the health bar's fill and the object of the player's bars.
  platform::Ref<platform::Image> healthBarFill;
  platform::Ref<platform::GameObject> playerBars;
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
  /// The HUD's medic-kit button (its animator; the image is taken from its object) and stock label,
  /// for a HUD that is not part of the player's own objects.
  void attachMedicKitButton(platform::Animator* animator, platform::Text* count);
  /// As attachMedicKitButton, for the health bar's fill and the bars' object.
  void attachPlayerBars(platform::Image* fill, platform::GameObject* bars);

 private:
  void showMedicKits();
  void followRegistry();
  static platform::Ref<CustomCharacterController> instance_;
  int healthSubscription_ = 0;
  int joinSubscription_ = 0;
  int leaveSubscription_ = 0;
};
