/*
 * Forwards each reflected operation to the engine's TouchControls service and keeps no button
 * state here, so several of these components act on the same buttons. Press and Release only queue
 * a change, while LockButton and the cursor calls take effect at once.
 */
#include "platform/touch/KitTouchControls.h"

#include "platform/core/Engine.h"
#include "platform/touch/TouchControls.h"

namespace platform {

void KitTouchControls::reflect(TypeBuilder<KitTouchControls>& type) {
  type.field("lockCursorOnStart", &KitTouchControls::lockCursorOnStart)
      .operation("Press", &KitTouchControls::Press)
      .operation("Release", &KitTouchControls::Release)
      .operation("LockButton", &KitTouchControls::LockButton)
      .operation("IsHeld", &KitTouchControls::IsHeld)
      .operation("LockCursor", &KitTouchControls::LockCursor)
      .operation("ReleaseCursor", &KitTouchControls::ReleaseCursor);
}

void KitTouchControls::start() {
  if (lockCursorOnStart) LockCursor();
}

// IsHeld does not report this press until a later frame, even when it is asked right after this
// call.
void KitTouchControls::Press(std::string name) {
  engine().service<TouchControls>().queue(std::move(name), true);
}
void KitTouchControls::Release(std::string name) {
  engine().service<TouchControls>().queue(std::move(name), false);
}
void KitTouchControls::LockButton(std::string name, bool locked) {
  engine().service<TouchControls>().lock(name, locked);
}
bool KitTouchControls::IsHeld(std::string name) const {
  return engine().service<TouchControls>().held(name);
}
void KitTouchControls::LockCursor() {
  engine().service<TouchControls>().lockCursor();
}
void KitTouchControls::ReleaseCursor() {
  engine().service<TouchControls>().releaseCursor();
}

}  // namespace platform
