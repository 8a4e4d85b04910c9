#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace platform {

class GameObject;

/// Position, rotation and scale of a scene object relative to its parent. Euler angles are in degrees,
/// applied as rotations about X, then Y, then Z; +Z is forward, +Y up, +X right. Read back, each angle
/// lies in (-180, 180] and the one about X within ±90, so a pure turn about Y reads as that turn.
///
/// The local-to-world matrix and the world rotation are cached: computed on first use from the nearest
/// up-to-date ancestor down, and invalidated for the whole subtree when a local value or the parent
/// changes. Reading world values of an unchanged hierarchy costs nothing, however deep it is.
class Transform {
 public:
  enum class Space { Self, World };

  explicit Transform(GameObject& owner) : owner_(owner) {}

  glm::vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(glm::vec3 position);
  glm::quat localRotation() const { return localRotation_; }
  void setLocalRotation(glm::quat rotation);
  glm::vec3 localScale() const { return localScale_; }
  void setLocalScale(glm::vec3 scale);
  glm::vec3 localEulerAngles() const;
  void setLocalEulerAngles(glm::vec3 degrees);

  glm::vec3 position() const;
  void setPosition(glm::vec3 world);
  glm::quat rotation() const;
  void setRotation(glm::quat world);
  glm::vec3 eulerAngles() const;
  void setEulerAngles(glm::vec3 degrees);
  /// World scale along this object's own axes: exact for uniform scales and for rotations that keep
  /// the axes apart; where a rotated child sits under a non-uniformly scaled parent (a skew), the best
  /// axis-aligned approximation.
  glm::vec3 lossyScale() const;

  const glm::mat4& localToWorld() const;
  const glm::mat4& worldToLocal() const;

  /// Directions of the local +Z, +X and +Y axes in the world.
  glm::vec3 forward() const;
  glm::vec3 right() const;
  glm::vec3 up() const;

  /// A point from local space to world space (position, rotation and scale apply), and back.
  glm::vec3 transformPoint(glm::vec3 local) const;
  glm::vec3 inverseTransformPoint(glm::vec3 world) const;
  /// A direction (rotation only: the length is kept), and back.
  glm::vec3 transformDirection(glm::vec3 local) const;
  glm::vec3 inverseTransformDirection(glm::vec3 world) const;
  /// A vector (rotation and scale, no position), and back.
  glm::vec3 transformVector(glm::vec3 local) const;
  glm::vec3 inverseTransformVector(glm::vec3 world) const;

  /// Turns forward towards `target` with up as close to `worldUp` as it can be. Nothing happens when
  /// the target is where the object is; straight up or down, another up is picked.
  void lookAt(glm::vec3 target, glm::vec3 worldUp = {0.0f, 1.0f, 0.0f});
  /// Rotates by Euler angles about the object's own axes or the world's.
  void rotate(glm::vec3 eulerDegrees, Space space = Space::Self);
  /// Rotates by `degrees` about `axis`, given in the object's own space or the world's.
  void rotate(glm::vec3 axis, float degrees, Space space = Space::Self);

 private:
  friend class GameObject;

  const Transform* parentTransform() const;
  /// Marks this transform's and its descendants' world values as stale.
  static std::vector<const Transform*>& scratch();
  void invalidate();
  void refresh() const;
  void computeWorld() const;

  GameObject& owner_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};

  mutable glm::mat4 localToWorld_{1.0f};
  mutable glm::mat4 worldToLocal_{1.0f};
  mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  /// A stale transform's descendants are stale too, so invalidation stops at the first stale one.
  mutable bool worldStale_ = true;
  mutable bool inverseStale_ = true;
};

}  // namespace platform
