/*
 * Each frame this tests whether the enemy lies within the view cone, then turns the object part of
 * the way towards it. The cone is measured from fovStartPoint, but the aim from the object's own
 * position, so the two directions can differ. When a reference is unset or the enemy is out of
 * view, the object keeps its last rotation.
 */
#include "gameplay/player/LookAtEnemy.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/time/Time.h"

namespace {

/// The rotation whose forward (+Z) points along `direction`, with up as close to world up as it can be.
glm::quat facing(glm::vec3 direction) {
  const glm::vec3 forward = glm::normalize(direction);
  glm::vec3 up(0.0f, 1.0f, 0.0f);
  // Looking almost straight up or down, the cross product with world up would shrink towards zero
  // and could not be normalized, so world Z stands in.
  if (std::abs(glm::dot(forward, up)) > 0.9999f) up = glm::vec3(0.0f, 0.0f, 1.0f);
  const glm::vec3 right = glm::normalize(glm::cross(up, forward));
  return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

/// Turns `from` towards `to` by at most `degrees`; a negative step stands still rather than turn away.
glm::quat rotateTowards(glm::quat from, glm::quat to, float degrees) {
  if (!(degrees > 0.0f)) return from;
  // q and -q are the same rotation, hence the absolute value; the cap keeps rounding from pushing
  // acos out of its domain.
  const float dot = std::min(std::abs(glm::dot(from, to)), 1.0f);
  const float between = glm::degrees(2.0f * std::acos(dot));
  if (between <= degrees || between <= 0.0f) return to;
  // At 200 degrees per second a 0.02 s frame allows 4 degrees; with 40 to go, the slerp fraction
  // is 0.1.
  return glm::slerp(from, to, degrees / between);
}

}  // namespace

void LookAtEnemy::reflect(platform::TypeBuilder<LookAtEnemy>& type) {
  type.field("enemy", &LookAtEnemy::enemy)
      .field("fovStartPoint", &LookAtEnemy::fovStartPoint)
      .field("lookSpeed", &LookAtEnemy::lookSpeed)
      .field("maxAngle", &LookAtEnemy::maxAngle)
      .field("maxAngleReset", &LookAtEnemy::maxAngleReset);
}

bool LookAtEnemy::inView(glm::vec3 target) const {
  const glm::vec3 toTarget = target - fovStartPoint->transform().position();
  // A zero vector has no direction to normalize.
  if (glm::dot(toTarget, toTarget) <= 0.0f) return false;
  const float cosine = glm::dot(glm::normalize(toTarget), fovStartPoint->transform().forward());
  return glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f))) < maxAngle;
}

void LookAtEnemy::update() {
  if (!enemy || !fovStartPoint) return;
  const glm::vec3 target = enemy->transform().position();
  if (!inView(target)) return;
  const glm::vec3 toTarget = target - transform().position();
  if (glm::dot(toTarget, toTarget) <= 0.0f) return;
  lookAt = facing(toTarget);
  targetRotation = rotateTowards(transform().rotation(), lookAt,
                                 lookSpeed * static_cast<float>(engine().time().deltaTime()));
  transform().setRotation(targetRotation);
}
