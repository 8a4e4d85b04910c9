#pragma once

#include "platform/core/Component.h"

/// Locks the cursor for looking while the player has the level in hand, and gives it back on every
/// panel over the play and when the play view goes (the level is left).
class MouseLock : public platform::Component {
  SF_COMPONENT(MouseLock)

 public:
  static void reflect(platform::TypeBuilder<MouseLock>& type);

  void update() override;
  void onDisable() override;
};
