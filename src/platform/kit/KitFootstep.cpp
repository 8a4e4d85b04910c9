#include "platform/kit/KitFootstep.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kit/ShooterKit.h"

namespace platform::kit {

namespace {
constexpr float kProbe = 0.3f;  // m below the feet that still counts as standing on it
}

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
  ShooterKit& kit = engine().service<ShooterKit>();
  RayFilter solidsOnly;
  solidsOnly.agents = false;
  const auto ground = kit.world().raycast(now + glm::vec3(0.0f, 0.1f, 0.0f), {0.0f, -1.0f, 0.0f}, kProbe, solidsOnly);
  if (!ground) return;  // in the air: no steps
  walked_ += std::sqrt(moved.x * moved.x + moved.z * moved.z);
  if (walked_ < stride) return;
  walked_ = 0.0f;
  ++steps;
  const GameObject* under = kit.objectOf(ground->solid);
  groundTag = under ? under->tag() : std::string();
  if (clip) engine().audio().playOneShotAt(clip, now);
}

}  // namespace platform::kit
