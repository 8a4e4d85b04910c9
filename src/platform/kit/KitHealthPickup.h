#pragma once

#include "platform/core/Component.h"

namespace platform::kit {

/// Heals the player who walks into it by `amount` hit points (up to the maximum), raises
/// KitEvents::healthPickedUp with the amount and goes inactive. A player at full health leaves it
/// lying. Needs a KitTrigger on its object (an error names the object otherwise).
class KitHealthPickup : public Component {
  SF_COMPONENT(KitHealthPickup)

 public:
  float amount = 25.0f;
  bool taken = false;
  static void reflect(TypeBuilder<KitHealthPickup>& type);

  void awake() override;
  void onTriggerEnter(GameObject& other) override;
  void onTriggerStay(GameObject& other) override { onTriggerEnter(other); }

  float Amount() const { return amount; }
};

}  // namespace platform::kit
