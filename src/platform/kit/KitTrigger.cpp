/*
 * Keeps one trigger volume in the kit's world matched to its game object. Enabling builds the
 * volume from the object's transform and tag and registers it with ShooterKit, whose returned id
 * is what disabling removes. In between, ShooterKit calls follow() before each world step.
 */
#include "platform/kit/KitTrigger.h"

#include <glm/common.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kit/ShooterKit.h"

namespace platform::kit {

namespace {

// Exact comparison, tag left out: follow() builds its probe with an empty tag and compares the
// real one itself.
bool samePlace(const Trigger& a, const Trigger& b) {
  return a.shape == b.shape && a.box.min == b.box.min && a.box.max == b.box.max && a.center == b.center &&
         a.radius == b.radius;
}

}  // namespace

void KitTrigger::reflect(TypeBuilder<KitTrigger>& type) {
  type.field("sphere", &KitTrigger::sphere)
      .field("size", &KitTrigger::size)
      .field("radius", &KitTrigger::radius);
}

Trigger KitTrigger::volume(std::string tag) const {
  const glm::vec3 middle = transform().position();
  const glm::vec3 scale = glm::abs(transform().lossyScale());
  // Only x scales a ball: radius 0.5 at scale (2, 1, 1) gives 1. Box sides scale per axis, and abs
  // keeps mirrored objects from giving negative extents.
  return sphere ? Trigger::makeSphere(middle, radius * scale.x, std::move(tag))
                : Trigger::makeBox(Aabb::fromCenter(middle, 0.5f * glm::abs(size) * scale), std::move(tag));
}

void KitTrigger::onEnable() {
  trigger_ = engine().service<ShooterKit>().addTrigger(*this, volume(gameObject().tag()));
}

void KitTrigger::onDisable() {
  engine().service<ShooterKit>().removeTrigger(trigger_);
  trigger_ = {};
}

void KitTrigger::follow(World& world) const {
  const Trigger* placed = world.findTrigger(trigger_);
  if (!placed) return;
  // The tag is copied only when something changed: this runs for every trigger on every step.
  const Trigger now = volume({});
  if (samePlace(*placed, now) && placed->tag == gameObject().tag()) return;
  Trigger moved = now;
  moved.tag = gameObject().tag();
  world.reshapeTrigger(trigger_, std::move(moved));
}

}  // namespace platform::kit
