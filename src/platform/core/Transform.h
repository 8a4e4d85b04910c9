#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace platform {

class GameObject;

/// Position, rotation and scale of a scene object relative to its parent. Euler angles are in degrees,
/// applied as rotations about X, then Y, then Z.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  glm::vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(glm::vec3 position) { localPosition_ = position; }
  glm::quat localRotation() const { return localRotation_; }
  void setLocalRotation(glm::quat rotation) { localRotation_ = rotation; }
  glm::vec3 localScale() const { return localScale_; }
  void setLocalScale(glm::vec3 scale) { localScale_ = scale; }
  glm::vec3 localEulerAngles() const;
  void setLocalEulerAngles(glm::vec3 degrees);

  glm::vec3 position() const;
  void setPosition(glm::vec3 world);
  glm::quat rotation() const;
  void setRotation(glm::quat world);
  glm::vec3 eulerAngles() const;
  void setEulerAngles(glm::vec3 degrees);
  /// World scale, ignoring rotation-induced skew.
  glm::vec3 lossyScale() const;

  /// Direction of the local +Z axis in the world.
  glm::vec3 forward() const;

 private:
  const Transform* parentTransform() const;

  GameObject& owner_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
};

}  // namespace platform
