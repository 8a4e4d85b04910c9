#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/kit/KitFootstep.h"

/// The objectives panel: shown half a second into the scene with the game frozen; OK starts the level
/// (clock, start sounds, banner, talents bar).
class OnObjectives : public platform::Component {
  SF_COMPONENT(OnObjectives)

 public:
  platform::Ref<platform::GameObject> ObjectivePanel;
  platform::Ref<platform::kit::KitFootstep> footsteps;
  static void reflect(platform::TypeBuilder<OnObjectives>& type);

  void start() override;
  void MyFun();
  void OkButtonWork();

 private:
  platform::Routine startSounds();
};
