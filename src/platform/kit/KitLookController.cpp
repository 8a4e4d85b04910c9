/*
 * Turns relative motion into a view direction and the object's rotation. Look adds motion to a
 * pending turn, update moves a share of it into yaw and pitch, and aimAt sets both at once. The
 * direction getters derive from the same total angles as the rotation.
 */
#include "platform/kit/KitLookController.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"

namespace platform::kit {

void KitLookController::reflect(TypeBuilder<KitLookController>& type) {
  type.field("yaw", &KitLookController::yaw)
      .field("pitch", &KitLookController::pitch)
      .field("baseRotation", &KitLookController::baseRotation)
      .field("sensitivity", &KitLookController::sensitivity)
      .field("invertY", &KitLookController::invertY)
      .field("touchSmoothing", &KitLookController::touchSmoothing)
      .field("minPitch", &KitLookController::minPitch)
      .field("maxPitch", &KitLookController::maxPitch)
      .operation("Look", &KitLookController::Look);
}

float KitLookController::totalPitch() const {
  // Euler x is positive downwards while pitch is positive upwards, hence the minus: a base x of 10
  // with pitch 0 looks 10 degrees down.
  return std::clamp(-baseRotation.x + pitch, minPitch, maxPitch);
}

void KitLookController::Look(float dx, float dy) {
  if (!std::isfinite(dx) || !std::isfinite(dy)) return;
  const float degrees = sensitivity * kDegreesPerCount;
  pendingYaw_ += dx * degrees;
  pendingPitch_ += (invertY ? dy : -dy) * degrees;  // a mouse pushed away counts negative y
}

void KitLookController::update() {
  if (const glm::vec2 counts = engine().input().lookDelta(); counts != glm::vec2(0.0f))
    Look(counts.x, counts.y);
  // Smoothing hands over a share of the drag each frame, so a flick eases in instead of snapping.
  const float share = 1.0f - std::clamp(touchSmoothing, 0.0f, 0.95f);
  yaw = std::remainder(yaw + pendingYaw_ * share, 360.0f);
  // The limits apply to the total, so they shift by the base: with base x 10 and limits of 80
  // either way, pitch runs from -70 to 90.
  pitch = std::clamp(pitch + pendingPitch_ * share, minPitch + baseRotation.x, maxPitch + baseRotation.x);
  // What was not handed over stays pending: at smoothing 0.5 a 10 degree drag turns 5, then 2.5,
  // then 1.25.
  pendingYaw_ *= 1.0f - share;
  pendingPitch_ *= 1.0f - share;
  transform().setEulerAngles({-totalPitch(), totalYaw(), baseRotation.z});
}

void KitLookController::aimAt(glm::vec3 eye, glm::vec3 point) {
  const glm::vec3 to = point - eye;
  // The negated comparison also rejects NaN, along with a point practically at the eye, which
  // gives no direction.
  if (!(glm::dot(to, to) > 1e-8f) || !std::isfinite(glm::dot(to, to))) return;
  yaw = std::remainder(glm::degrees(std::atan2(to.x, to.z)) - baseRotation.y, 360.0f);
  const float flat = std::sqrt(to.x * to.x + to.z * to.z);
  pitch = std::clamp(glm::degrees(std::atan2(to.y, flat)), minPitch, maxPitch) + baseRotation.x;
  // Leftover drag would pull the view off the point in the next update.
  pendingYaw_ = pendingPitch_ = 0.0f;
  transform().setEulerAngles({-totalPitch(), totalYaw(), baseRotation.z});
}

glm::vec3 KitLookController::direction() const {
  const float y = glm::radians(totalYaw());
  const float p = glm::radians(totalPitch());
  return {std::cos(p) * std::sin(y), std::sin(p), std::cos(p) * std::cos(y)};
}

glm::vec3 KitLookController::flatForward() const {
  const float y = glm::radians(totalYaw());
  return {std::sin(y), 0.0f, std::cos(y)};
}

glm::vec3 KitLookController::flatRight() const {
  const float y = glm::radians(totalYaw());
  return {std::cos(y), 0.0f, -std::sin(y)};
}

}  // namespace platform::kit
