#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/kit/Vec3Codec.h"

namespace platform::kit {

/// Where the player looks: yaw about +y (0 faces +z, 90 faces +x) and pitch (up positive), degrees,
/// on top of `baseRotation` (Euler degrees the view starts from). Look motion comes in relative mouse
/// counts: from the frame's input record (Input::lookDelta) in every update, or through Look(dx, dy).
/// A count turns `sensitivity` × kDegreesPerCount degrees, so the game's default sensitivity of 1.2
/// gives 0.1 degrees a count, whatever the window's size; `invertY` turns a push up into a look down.
/// The turn is eased by touchSmoothing (0 none, towards 1 slower). Pitch stays within [minPitch,
/// maxPitch]. The object's rotation follows every frame.
class KitLookController : public Component {
  SF_COMPONENT(KitLookController)

 public:
  float yaw = 0.0f;
  float pitch = 0.0f;
  glm::vec3 baseRotation{0.0f};
  /// Degrees a count turns at sensitivity 1.
  static constexpr float kDegreesPerCount = 0.1f / 1.2f;

  float sensitivity = 1.2f;
  bool invertY = false;
  float touchSmoothing = 0.5f;
  float minPitch = -80.0f;
  float maxPitch = 80.0f;
  static void reflect(TypeBuilder<KitLookController>& type);

  void update() override;

  /// Relative motion in counts: x to the right, y downwards (as a mouse moves).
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
