#include "frontend/social/ItemRotationScript.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/time/Time.h"

void ItemRotationScript::reflect(platform::TypeBuilder<ItemRotationScript>& type) {
  type.field("speed", &ItemRotationScript::speed);
}

// Every frame on the unscaled frame time: the engine runs no fixed steps while the time scale is 0,
// and the model must keep turning on a paused results panel.
void ItemRotationScript::update() {
  const float degrees = static_cast<float>(speed * engine().time().unscaledDeltaTime());
  const glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
  transform().setRotation(turn * transform().rotation());
}
