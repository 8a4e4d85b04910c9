/*
 * Adds up frame time from each activation and deactivates the object in the first update where the
 * sum exceeds timeMax; unless USeEnable is set, each activation first puts timeMax back to 2.49.
 */
#include "frontend/rewards/scriptToClose.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/time/Time.h"

void scriptToClose::reflect(platform::TypeBuilder<scriptToClose>& type) {
  type.field("timeMax", &scriptToClose::timeMax)
      .field("currentTime", &scriptToClose::currentTime)
      .field("USeEnable", &scriptToClose::USeEnable);
}

void scriptToClose::onEnable() {
  engine().time().setTimeScale(1.0f);
  currentTime = 0.0f;
  if (!USeEnable) timeMax = kDefaultTimeMax;
}

void scriptToClose::update() {
  currentTime += static_cast<float>(engine().time().deltaTime());
  if (currentTime > timeMax) gameObject().setActive(false);
}
