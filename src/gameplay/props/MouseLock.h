#pragma once

#include "platform/core/Component.h"

/// Keeps the mouse cursor hidden during play, whatever a menu did to it.
class MouseLock : public platform::Component {
  SF_COMPONENT(MouseLock)

 public:
  static void reflect(platform::TypeBuilder<MouseLock>& type);

  void update() override;
};
