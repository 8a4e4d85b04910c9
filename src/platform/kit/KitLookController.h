#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/kit/Vec3Codec.h"

namespace platform::kit {

/// Where the player looks: yaw about +y (0 faces +z, 90 faces +x) and pitch (up positive), degrees,
/// on top of `baseRotation` (Euler degrees the view starts from). Touch drags come in through Look(dx,
/// dy) in canvas pixels: × sensitivity degrees per pixel, eased by touchSmoothing (0 none, towards 1
/// slower). Pitch stays within [minPitch, maxPitch]. The object's rotation follows every frame.
class KitLookController : public Component {
  SF_COMPONENT(KitLookController)

 public:
  float yaw = 0.0f;
  float pitch = 0.0f;
  glm::vec3 baseRotation{0.0f};
  float sensitivity = 0.2f;
  float touchSmoothing = 0.5f;
  float minPitch = -80.0f;
  float maxPitch = 80.0f;
  static void reflect(TypeBuilder<KitLookController>& type);

  void update() override;

  void Look(float dx, float dy);
  /// Turns at once so that the view from `eye` points at `point`.
  void aimAt(glm::vec3 eye, glm::vec3 point);
  /// The unit direction of the view in the world.
  glm::vec3 direction() const;
  /// The horizontal facing's unit forward and right.
  glm::vec3 flatForward() const;
  glm::vec3 flatRight() const;

 private:
  float totalYaw() const { return baseRotation.y + yaw; }
  float totalPitch() const;

  float pendingYaw_ = 0.0f;
  float pendingPitch_ = 0.0f;
};

}  // namespace platform::kit
