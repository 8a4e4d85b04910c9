#include "gameplay/player/CustomCharacterController.h"

#include "gameplay/player/BulletsAllpickup.h"
#include "gameplay/player/PickupCoins.h"
#include "platform/core/GameObject.h"

void CustomCharacterController::reflect(platform::TypeBuilder<CustomCharacterController>& type) {
  type.field("flagCapturedNumbers", &CustomCharacterController::flagCapturedNumbers);
}

// A captured flag is taken down so that standing on it does not count it again.
void CustomCharacterController::onTriggerEnter(platform::GameObject& other) {
  if (other.tag() == "pickupcoins") {
    if (auto* coins = other.getComponent<PickupCoins>()) coins->PickUpItem();
    return;
  }
  if (other.tag() == "pickupbullets") {
    if (auto* bullets = other.getComponent<BulletsAllpickup>()) bullets->PickUpItem();
    return;
  }
  if (other.tag() != "Flag") return;
  ++flagCapturedNumbers;
  other.setActive(false);
}
