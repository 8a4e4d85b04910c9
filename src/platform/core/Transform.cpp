#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "platform/core/GameObject.h"

namespace platform {

namespace {
// Lengths below this are treated as no direction at all.
constexpr float kTinyLength = 1e-6f;
}  // namespace

const Transform* Transform::parentTransform() const {
  const GameObject* parent = owner_.parent();
  return parent ? &parent->transform() : nullptr;
}

// One scratch stack per thread, kept between calls: moving and reading transforms allocates nothing
// once warm. Neither walk calls out, so a call never finds the stack in use.
std::vector<const Transform*>& Transform::scratch() {
  thread_local std::vector<const Transform*> stack;
  stack.clear();
  return stack;
}

void Transform::invalidate() {
  // A stale transform's subtree is stale already: a child is refreshed only after its parent.
  if (worldStale_) return;
  std::vector<const Transform*>& stack = scratch();
  stack.push_back(this);
  while (!stack.empty()) {
    const Transform* transform = stack.back();
    stack.pop_back();
    if (transform->worldStale_) continue;
    transform->worldStale_ = true;
    transform->inverseStale_ = true;
    for (const auto& child : transform->owner_.children()) stack.push_back(&child->transform());
  }
}

void Transform::refresh() const {
  if (!worldStale_) return;
  // The stale ancestors, nearest first; then computed from the top down.
  std::vector<const Transform*>& chain = scratch();
  for (const Transform* transform = this; transform && transform->worldStale_;
       transform = transform->parentTransform())
    chain.push_back(transform);
  for (auto transform = chain.rbegin(); transform != chain.rend(); ++transform) (*transform)->computeWorld();
}

void Transform::computeWorld() const {
  glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_);
  local = glm::scale(local, localScale_);
  const Transform* parent = parentTransform();
  localToWorld_ = parent ? parent->localToWorld_ * local : local;
  worldRotation_ = parent ? parent->worldRotation_ * localRotation_ : localRotation_;
  worldStale_ = false;
  inverseStale_ = true;
}

const glm::mat4& Transform::localToWorld() const {
  refresh();
  return localToWorld_;
}

const glm::mat4& Transform::worldToLocal() const {
  refresh();
  if (inverseStale_) {
    worldToLocal_ = glm::inverse(localToWorld_);
    inverseStale_ = false;
  }
  return worldToLocal_;
}

void Transform::setLocalPosition(glm::vec3 position) {
  localPosition_ = position;
  invalidate();
}

void Transform::setLocalRotation(glm::quat rotation) {
  localRotation_ = rotation;
  invalidate();
}

void Transform::setLocalScale(glm::vec3 scale) {
  localScale_ = scale;
  invalidate();
}

namespace {

float wrapDegrees(float degrees) {
  const float wrapped = std::remainder(degrees, 360.0f);
  return wrapped <= -180.0f ? wrapped + 360.0f : wrapped;
}

// Every rotation has two sets of angles in our order (x, y, z and x + 180, 180 - y, z + 180); the one
// with the tilt about X within ±90 is the one scenes are written in, so a pure turn about the vertical
// axis reads back as that turn (0, 180, 0), not as (180, 0, 180). Read from the matrix
// R = Rz · Ry · Rx, whose bottom row is (-sin y, sin x cos y, cos x cos y).
glm::vec3 eulerDegrees(const glm::quat& rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  const auto at = [&m](int row, int column) { return m[column][row]; };
  const float sinY = std::clamp(-at(2, 0), -1.0f, 1.0f);
  const float cosYSize = std::hypot(at(2, 1), at(2, 2));
  glm::vec3 radians;
  if (cosYSize < kTinyLength) {
    // Turned a quarter about Y: X and Z are one freedom; Z is taken as 0.
    radians = {std::atan2(at(0, 1) * sinY, at(1, 1)), std::atan2(sinY, cosYSize), 0.0f};
  } else {
    // cos y takes the sign of cos x cos y, which keeps cos x at 0 or more.
    const float cosY = at(2, 2) < -kTinyLength ? -cosYSize : cosYSize;
    radians = {std::atan2(at(2, 1) / cosY, at(2, 2) / cosY), std::atan2(sinY, cosY),
               std::atan2(at(1, 0) / cosY, at(0, 0) / cosY)};
  }
  const glm::vec3 degrees = glm::degrees(radians);
  return {wrapDegrees(degrees.x), wrapDegrees(degrees.y), wrapDegrees(degrees.z)};
}

}  // namespace

glm::vec3 Transform::localEulerAngles() const {
  return eulerDegrees(localRotation_);
}
void Transform::setLocalEulerAngles(glm::vec3 degrees) {
  setLocalRotation(glm::quat(glm::radians(degrees)));
}

glm::vec3 Transform::position() const {
  return glm::vec3(localToWorld()[3]);
}

void Transform::setPosition(glm::vec3 world) {
  const Transform* parent = parentTransform();
  setLocalPosition(parent ? parent->inverseTransformPoint(world) : world);
}

glm::quat Transform::rotation() const {
  refresh();
  return worldRotation_;
}

void Transform::setRotation(glm::quat world) {
  const Transform* parent = parentTransform();
  setLocalRotation(parent ? glm::inverse(parent->rotation()) * world : world);
}

glm::vec3 Transform::eulerAngles() const {
  return eulerDegrees(rotation());
}
void Transform::setEulerAngles(glm::vec3 degrees) {
  setRotation(glm::quat(glm::radians(degrees)));
}

glm::vec3 Transform::lossyScale() const {
  // Undo the world rotation; what is left is scale (and skew, which the diagonal leaves out).
  const glm::mat3 scaled = glm::mat3_cast(glm::inverse(rotation())) * glm::mat3(localToWorld());
  return {scaled[0][0], scaled[1][1], scaled[2][2]};
}

glm::vec3 Transform::forward() const {
  return rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
}
glm::vec3 Transform::right() const {
  return rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
}
glm::vec3 Transform::up() const {
  return rotation() * glm::vec3(0.0f, 1.0f, 0.0f);
}

glm::vec3 Transform::transformPoint(glm::vec3 local) const {
  return glm::vec3(localToWorld() * glm::vec4(local, 1.0f));
}
glm::vec3 Transform::inverseTransformPoint(glm::vec3 world) const {
  return glm::vec3(worldToLocal() * glm::vec4(world, 1.0f));
}
glm::vec3 Transform::transformDirection(glm::vec3 local) const {
  return rotation() * local;
}
glm::vec3 Transform::inverseTransformDirection(glm::vec3 world) const {
  return glm::inverse(rotation()) * world;
}
glm::vec3 Transform::transformVector(glm::vec3 local) const {
  return glm::vec3(localToWorld() * glm::vec4(local, 0.0f));
}
glm::vec3 Transform::inverseTransformVector(glm::vec3 world) const {
  return glm::vec3(worldToLocal() * glm::vec4(world, 0.0f));
}

void Transform::lookAt(glm::vec3 target, glm::vec3 worldUp) {
  const glm::vec3 towards = target - position();
  if (glm::length(towards) < kTinyLength) return;
  const glm::vec3 direction = glm::normalize(towards);
  glm::vec3 upHint =
      glm::length(worldUp) < kTinyLength ? glm::vec3(0.0f, 1.0f, 0.0f) : glm::normalize(worldUp);
  // Looking along the up hint leaves no plane to keep up in: take the current forward's side instead.
  if (glm::length(glm::cross(direction, upHint)) < kTinyLength) upHint = glm::cross(right(), direction);
  if (glm::length(upHint) < kTinyLength) upHint = glm::vec3(0.0f, 0.0f, 1.0f);
  setRotation(glm::quatLookAtLH(direction, glm::normalize(upHint)));
}

void Transform::rotate(glm::vec3 eulerDegrees, Space space) {
  const glm::quat turn(glm::radians(eulerDegrees));
  if (space == Space::Self)
    setLocalRotation(localRotation_ * turn);
  else
    setRotation(turn * rotation());
}

void Transform::rotate(glm::vec3 axis, float degrees, Space space) {
  if (glm::length(axis) < kTinyLength) return;
  const glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  if (space == Space::Self)
    setLocalRotation(localRotation_ * turn);
  else
    setRotation(turn * rotation());
}

}  // namespace platform
