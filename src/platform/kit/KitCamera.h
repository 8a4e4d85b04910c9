#pragma once

#include "platform/core/Component.h"
#include "platform/kit/KitPlayer.h"

namespace platform::kit {

/// The player's view: every frame (late, after the player moved) at the player's eye looking where
/// the look controller looks; with `thirdPerson`, `distance` metres behind and `height` above that.
class KitCamera : public Component {
  SF_COMPONENT(KitCamera)

 public:
  Ref<KitPlayer> player;
  bool thirdPerson = false;
  float distance = 3.0f;
  float height = 0.5f;
  static void reflect(TypeBuilder<KitCamera>& type);

  void lateUpdate() override;
};

}  // namespace platform::kit
