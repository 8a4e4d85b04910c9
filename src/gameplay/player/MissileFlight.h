#pragma once

#include "platform/core/Component.h"

/// The rocket launcher's visible missile. The kit flies the real rocket (its own projectile, which
/// deals the blast); this one only shows it: straight along its object's up axis (the model's nose),
/// at `speed`, and gone on the first solid or agent in its way. Give the object a
/// DestroyAfterSomeTime for the end of a flight that meets nothing.
class MissileFlight : public platform::Component {
  SF_COMPONENT(MissileFlight)

 public:
  float speed = 30.0f;  ///< m/s; the rocket's projectileSpeed in the weapons table
  static void reflect(platform::TypeBuilder<MissileFlight>& type);

  void update() override;
};
