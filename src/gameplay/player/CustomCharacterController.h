#pragma once

#include "platform/core/Component.h"

/// The player's glue to the level's triggers: coin packs and ammunition are picked up by their tags,
/// and each capture flag touched counts once.
class CustomCharacterController : public platform::Component {
  SF_COMPONENT(CustomCharacterController)

 public:
  int flagCapturedNumbers = 0;
  static void reflect(platform::TypeBuilder<CustomCharacterController>& type);

  void onTriggerEnter(platform::GameObject& other) override;
};
