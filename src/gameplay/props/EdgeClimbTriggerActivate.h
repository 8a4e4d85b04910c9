#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/kit/KitTrigger.h"

/// On a trigger: the first thing to enter it switches on another trigger (the climb at a ledge's edge).
class EdgeClimbTriggerActivate : public platform::Component {
  SF_COMPONENT(EdgeClimbTriggerActivate)

 public:
  platform::Ref<platform::kit::KitTrigger> triggerToActivate;
  static void reflect(platform::TypeBuilder<EdgeClimbTriggerActivate>& type);

  void onTriggerEnter(platform::GameObject& other) override;
};
