#pragma once

#include "platform/core/Component.h"

namespace platform::kit {

/// A weapon lying in the field: the player walking in takes it up (or, carrying it already, its
/// rounds: `rounds`, or a magazine's worth when 0), KitEvents::fieldWeaponPickedUp is raised with its
/// number and the pickup goes inactive. The player's inventory must hold a KitWeapon of that number;
/// otherwise, and without a KitTrigger on the object, an error names the object.
class KitWeaponPickup : public Component {
  SF_COMPONENT(KitWeaponPickup)

 public:
  int weaponNumber = 1;
  int rounds = 0;
  bool taken = false;
  static void reflect(TypeBuilder<KitWeaponPickup>& type);

  void awake() override;
  void onTriggerEnter(GameObject& other) override;
};

}  // namespace platform::kit
