#pragma once

#include "platform/core/Component.h"

/// Hides its object `timeMax` seconds after each activation; the activation also sets the game
/// running again (time scale 1), so the countdown runs on a paused results panel too.
class scriptToClose : public platform::Component {
  SF_COMPONENT(scriptToClose)

 public:
  static constexpr float kDefaultTimeMax = 2.49f;

  float timeMax = kDefaultTimeMax;
  float currentTime = 0.0f;
  /// Keeps an authored timeMax; otherwise each activation resets it to the default.
  bool USeEnable = false;

  static void reflect(platform::TypeBuilder<scriptToClose>& type);

  void onEnable() override;
  void update() override;
};
