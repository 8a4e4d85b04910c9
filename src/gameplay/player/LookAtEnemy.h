#pragma once

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

/// An aim tracker: turns its object (the weapon in the player's hands) towards `enemy` at a bounded
/// rate while the enemy is inside the view cone of `fovStartPoint`. The player glue's nearest-enemy
/// search sets `enemy`.
class LookAtEnemy : public platform::Component {
  SF_COMPONENT(LookAtEnemy)

 public:
  platform::Ref<platform::GameObject> enemy;
  platform::Ref<platform::GameObject> fovStartPoint;
  float lookSpeed = 200.0f;     ///< degrees per second of game time
  float maxAngle = 45.0f;       ///< degrees off the view's forward within which it tracks
  float maxAngleReset = 90.0f;  ///< degrees; authored, not used by the tracking
  glm::quat lookAt{1.0f, 0.0f, 0.0f, 0.0f};
  glm::quat targetRotation{1.0f, 0.0f, 0.0f, 0.0f};
  static void reflect(platform::TypeBuilder<LookAtEnemy>& type);

  void update() override;

 private:
  bool inView(glm::vec3 target) const;
};
