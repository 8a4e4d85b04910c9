#include "gameplay/props/MouseLock.h"

#include "gameplay/player/GameStat.h"
#include "gameplay/player/PlayerControl.h"
#include "platform/core/Engine.h"
#include "platform/touch/TouchControls.h"

void MouseLock::reflect(platform::TypeBuilder<MouseLock>&) {}

void MouseLock::update() {
  const GameStat* stat = GameStat::instance();
  const bool control = stat ? playerHasControl(*stat, engine()) : engine().time().timeScale() > 0.0f;
  if (control == engine().input().cursorLocked()) return;
  auto& touch = engine().service<platform::TouchControls>();
  control ? touch.lockCursor() : touch.releaseCursor();
}

void MouseLock::onDisable() {
  engine().service<platform::TouchControls>().releaseCursor();
}
