#include "gameplay/props/MouseLock.h"

#include "platform/core/Engine.h"

void MouseLock::reflect(platform::TypeBuilder<MouseLock>&) {}

void MouseLock::update() {
  engine().input().setCursorVisible(false);
}
