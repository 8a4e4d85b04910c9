#pragma once

#include <glm/vec3.hpp>
#include <optional>
#include <string>

#include "platform/audio/AudioClipCodec.h"
#include "platform/core/Component.h"
#include "platform/kit/Handle.h"
#include "platform/kit/RayHit.h"

namespace platform::kit {

class ShooterKit;

/// Steps of the body it sits on: every `stride` metres walked on the ground it checks what it stands
/// on (a short ray down to the solid below) and records that solid's object tag in groundTag, counts
/// the step and plays `clip` at the feet.
class KitFootstep : public Component {
  SF_COMPONENT(KitFootstep)

 public:
  float stride = 1.6f;
  AudioClipRef clip;
  std::string groundTag;
  int steps = 0;
  static void reflect(TypeBuilder<KitFootstep>& type);

  void onEnable() override;
  void fixedUpdate() override;

 private:
  static std::optional<RayHit> probe(ShooterKit& kit, glm::vec3 feet);
  bool onGround(ShooterKit& kit, glm::vec3 feet);

  glm::vec3 last_{0.0f};
  SolidId ground_;  // the solid it last stood on
  float walked_ = 0.0f;
};

}  // namespace platform::kit
