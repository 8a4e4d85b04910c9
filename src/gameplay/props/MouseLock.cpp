/*
 * Each update compares the player's control with the cursor's lock state and calls the touch
 * controls only when the two differ. Disabling releases the cursor directly, without waiting for
 * an update to notice.
 */
#include "gameplay/props/MouseLock.h"

#include "gameplay/player/PlayerControl.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/touch/TouchControls.h"

void MouseLock::reflect(platform::TypeBuilder<MouseLock>&) {}

void MouseLock::update() {
  const bool control = playerHasControl(engine());
  if (control == engine().input().cursorLocked()) return;
  auto& touch = engine().service<platform::TouchControls>();
  control ? touch.lockCursor() : touch.releaseCursor();
}

void MouseLock::onDisable() {
  engine().service<platform::TouchControls>().releaseCursor();
}
