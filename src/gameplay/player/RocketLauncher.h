#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/kit/KitWeapon.h"
#include "platform/render/Animator.h"

/// The rocket launcher's firing script, on the launcher's object in the player's hands. The kit keeps
/// weapons as components of the player, so "the launcher becomes active" is "weapon 17 becomes the
/// weapon in hand", watched every frame. A press of "Fire" shoots one rocket through the kit weapon,
/// launches the visible missile from `spawnPoint`, plays the reload animation and locks the fire
/// buttons for `nextFireTime` seconds of game time. `rocketLauncherWeaponBehaviour` unset: the player's
/// weapon 17.
class RocketLauncher : public platform::Component {
  SF_COMPONENT(RocketLauncher)

 public:
  std::string fireButton = "Fire";  ///< touch button names
  std::string leftSideFireButton = "Fire";
  platform::Ref<platform::GameObject> dummyFireButton;
  platform::Ref<platform::GameObject> AutoFireBtn;
  platform::Ref<platform::ParticleSystem> dustParticleSystem;
  std::string missile;  ///< prefab of the flying missile
  platform::Ref<platform::GameObject> spawnPoint;
  platform::Ref<platform::kit::KitWeapon> rocketLauncherWeaponBehaviour;
  platform::Ref<platform::Animator> rocketLauncherAnim;
  float nextFireTime = 4.0f;  ///< s of game time between shots
  bool isFire = false;
  static void reflect(platform::TypeBuilder<RocketLauncher>& type);

  void start() override;
  void update() override;
  void lateUpdate() override;
  void onDisable() override;

 private:
  bool inHand() const;
  void takeUp();
  void putAway();
  void fire();
  void lockFireButtons(bool locked);
  void launchMissile();
  platform::Routine wfs();

  bool active_ = false;
  int loadedAtFrameStart_ = 0;
};
