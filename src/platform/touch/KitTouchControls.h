#pragma once

#include <string>

#include "platform/core/Component.h"

namespace platform {

/// The touch-controls kit as scene data sees it: HUD buttons bind their events to Press/Release, the
/// game locks buttons and the cursor through it. Everything goes to the engine's TouchControls.
class KitTouchControls : public Component {
  SF_COMPONENT(KitTouchControls)

 public:
  bool lockCursorOnStart = false;
  static void reflect(TypeBuilder<KitTouchControls>& type);

  void start() override;

  void Press(std::string name);
  void Release(std::string name);
  void LockButton(std::string name, bool locked);
  bool IsHeld(std::string name) const;
  void LockCursor();
  void ReleaseCursor();
};

}  // namespace platform
