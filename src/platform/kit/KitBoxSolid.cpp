/*
 * Registers a static box with the kit's world on enable, measured once from the transform, and
 * keeps the returned handle so that disabling removes that same solid.
 */
#include "platform/kit/KitBoxSolid.h"

#include <glm/common.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kit/ShooterKit.h"

namespace platform::kit {

void KitBoxSolid::reflect(TypeBuilder<KitBoxSolid>& type) {
  type.field("size", &KitBoxSolid::size).field("center", &KitBoxSolid::center);
}

void KitBoxSolid::onEnable() {
  const glm::vec3 scale = glm::abs(transform().lossyScale());
  // The offset is scaled but not rotated, as the box stays axis-aligned.
  const glm::vec3 middle = transform().position() + center * scale;
  solid_ = engine().service<ShooterKit>().addSolid(gameObject(), Aabb::fromCenter(middle, 0.5f * glm::abs(size) * scale));
}

void KitBoxSolid::onDisable() {
  engine().service<ShooterKit>().removeSolid(solid_);
  solid_ = {};
}

}  // namespace platform::kit
