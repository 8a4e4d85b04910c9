#include "platform/kit/KitTrigger.h"

#include <glm/common.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kit/ShooterKit.h"

namespace platform::kit {

void KitTrigger::reflect(TypeBuilder<KitTrigger>& type) {
  type.field("sphere", &KitTrigger::sphere).field("size", &KitTrigger::size).field("radius", &KitTrigger::radius);
}

void KitTrigger::onEnable() {
  const glm::vec3 middle = transform().position();
  const glm::vec3 scale = glm::abs(transform().lossyScale());
  Trigger volume = sphere ? Trigger::makeSphere(middle, radius * scale.x, gameObject().tag())
                          : Trigger::makeBox(Aabb::fromCenter(middle, 0.5f * glm::abs(size) * scale),
                                             gameObject().tag());
  trigger_ = engine().service<ShooterKit>().addTrigger(gameObject(), std::move(volume));
}

void KitTrigger::onDisable() {
  engine().service<ShooterKit>().removeTrigger(trigger_);
  trigger_ = {};
}

}  // namespace platform::kit
