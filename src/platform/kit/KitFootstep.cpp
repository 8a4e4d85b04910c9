#include "platform/kit/KitFootstep.h"

#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kit/ShooterKit.h"

namespace platform::kit {

namespace {
constexpr float kProbe = 0.3f;  // m below the feet that still counts as standing on it
constexpr glm::vec3 kProbeLift{0.0f, 0.1f, 0.0f};
constexpr glm::vec3 kDown{0.0f, -1.0f, 0.0f};
}  // namespace

void KitFootstep::reflect(TypeBuilder<KitFootstep>& type) {
  type.field("stride", &KitFootstep::stride)
      .field("clip", &KitFootstep::clip)
      .field("groundTag", &KitFootstep::groundTag)
      .field("steps", &KitFootstep::steps);
}

void KitFootstep::onEnable() {
  last_ = transform().position();
  walked_ = 0.0f;
}

void KitFootstep::fixedUpdate() {
  const glm::vec3 now = transform().position();
  const glm::vec3 moved = now - last_;
  last_ = now;
  const float stepped = std::sqrt(moved.x * moved.x + moved.z * moved.z);
  // Standing still walks nothing, so no step can come of it: no probe either.
  if (stepped == 0.0f && walked_ < stride) return;
  ShooterKit& kit = engine().service<ShooterKit>();
  if (!onGround(kit, now)) return;  // in the air: no steps
  walked_ += stepped;
  if (walked_ < stride) return;
  walked_ = 0.0f;
  ++steps;
  const auto ground = probe(kit, now);
  const GameObject* under = ground ? kit.objectOf(ground->solid) : nullptr;
  groundTag = under ? under->tag() : std::string();
  if (clip) engine().audio().playOneShotAt(clip, now);
}

std::optional<RayHit> KitFootstep::probe(ShooterKit& kit, glm::vec3 feet) {
  RayFilter solidsOnly;
  solidsOnly.agents = false;
  return kit.world().raycast(feet + kProbeLift, kDown, kProbe, solidsOnly);
}

bool KitFootstep::onGround(ShooterKit& kit, glm::vec3 feet) {
  // Walking mostly stays on the solid it was on: one box test instead of a walk through the grid.
  if (const Aabb* last = kit.world().findSolid(ground_);
      last && rayBox(feet + kProbeLift, kDown, kProbe, *last))
    return true;
  const auto ground = probe(kit, feet);
  if (!ground) return false;
  ground_ = ground->solid;
  return true;
}

}  // namespace platform::kit
