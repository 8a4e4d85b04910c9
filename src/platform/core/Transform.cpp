#include "platform/core/Transform.h"

#include "platform/core/GameObject.h"

namespace platform {

const Transform* Transform::parentTransform() const {
  const GameObject* parent = owner_.parent();
  return parent ? &parent->transform() : nullptr;
}

glm::vec3 Transform::localEulerAngles() const { return glm::degrees(glm::eulerAngles(localRotation_)); }
void Transform::setLocalEulerAngles(glm::vec3 degrees) { localRotation_ = glm::quat(glm::radians(degrees)); }

glm::vec3 Transform::position() const {
  const Transform* parent = parentTransform();
  if (!parent) return localPosition_;
  return parent->position() + parent->rotation() * (parent->lossyScale() * localPosition_);
}

void Transform::setPosition(glm::vec3 world) {
  const Transform* parent = parentTransform();
  if (!parent) {
    localPosition_ = world;
    return;
  }
  localPosition_ = (glm::inverse(parent->rotation()) * (world - parent->position())) / parent->lossyScale();
}

glm::quat Transform::rotation() const {
  const Transform* parent = parentTransform();
  return parent ? parent->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(glm::quat world) {
  const Transform* parent = parentTransform();
  localRotation_ = parent ? glm::inverse(parent->rotation()) * world : world;
}

glm::vec3 Transform::eulerAngles() const { return glm::degrees(glm::eulerAngles(rotation())); }
void Transform::setEulerAngles(glm::vec3 degrees) { setRotation(glm::quat(glm::radians(degrees))); }

glm::vec3 Transform::lossyScale() const {
  const Transform* parent = parentTransform();
  return parent ? parent->lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0.0f, 0.0f, 1.0f); }

}  // namespace platform
