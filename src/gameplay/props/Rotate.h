#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/kit/Vec3Codec.h"

/// Spins its object about the vertical axis (pickups on the ground), 100 degrees a second of game time.
class Rotate : public platform::Component {
  SF_COMPONENT(Rotate)

 public:
  static constexpr float kDegreesPerSecond = 100.0f;
  glm::vec3 angle{0.0f};  ///< Euler degrees, taken from the object at start
  static void reflect(platform::TypeBuilder<Rotate>& type);

  void start() override;
  void update() override;
};
