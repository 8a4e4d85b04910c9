#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "platform/audio/AudioClipCodec.h"
#include "platform/core/Component.h"

namespace platform::kit {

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
  glm::vec3 last_{0.0f};
  float walked_ = 0.0f;
};

}  // namespace platform::kit
