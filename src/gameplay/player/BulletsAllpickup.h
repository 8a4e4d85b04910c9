#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/kit/KitWeapon.h"
#include "platform/kit/KitWeaponInventory.h"

/// An ammunition pickup: the player glue picks it up by its tag "pickupbullets"; it refills the weapon
/// it names (`WeaponBehaviorComponent`), else the weapon in hand, up to its maximum; a named weapon the
/// player does not carry is taken up and put in hand. Used, it goes back to the kit's pool
/// `objectPoolIndex` (0: it is removed). Gone after 5 s when not taken.
class BulletsAllpickup : public platform::Component {
  SF_COMPONENT(BulletsAllpickup)

 public:
  static constexpr double kLifetime = 5.0;
  platform::Ref<platform::GameObject> weaponObj;
  platform::Ref<platform::kit::KitWeapon> WeaponBehaviorComponent;
  platform::Ref<platform::kit::KitWeaponInventory> PlayerWeaponsComponent;
  platform::Ref<platform::GameObject> myTransform;
  int weaponNumber = 0;
  int objectPoolIndex = 0;
  bool removeOnUse = true;
  platform::AudioClipRef pickupSound;
  platform::AudioClipRef fullSound;
  int ammoToAdd = 1;
  static void reflect(platform::TypeBuilder<BulletsAllpickup>& type);

  void start() override;
  void PickUpItem();
  void DisableGameObject();

 private:
  void release();
};
