#pragma once

#include "platform/core/Component.h"

/// The mode panel: the campaign goes on to the level list, the endless mode straight to the weapon
/// screen (it plays in the environment the profile already holds).
class ModeSelection : public platform::Component {
  SF_COMPONENT(ModeSelection)

 public:
  static void reflect(platform::TypeBuilder<ModeSelection>& type);

  void ShowLevelSelection();
  void ShowGunSelection();
  void GoToMenu();
};
