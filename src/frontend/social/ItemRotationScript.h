#pragma once

#include "platform/core/Component.h"

/// Spins a displayed model about the world's up axis, on real time so it turns on while paused.
class ItemRotationScript : public platform::Component {
  SF_COMPONENT(ItemRotationScript)

 public:
  /// Degrees per second.
  int speed = 50;

  static void reflect(platform::TypeBuilder<ItemRotationScript>& type);

  void update() override;
};
