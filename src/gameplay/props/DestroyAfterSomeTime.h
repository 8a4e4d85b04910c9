#pragma once

#include "platform/core/Component.h"

/// Removes its object a while after it starts (spent effects, shells), on game time.
class DestroyAfterSomeTime : public platform::Component {
  SF_COMPONENT(DestroyAfterSomeTime)

 public:
  bool flag = false;
  float TimeToDestroy = 0.0f;  ///< s of game time
  static void reflect(platform::TypeBuilder<DestroyAfterSomeTime>& type);

  void start() override;
  void DestroyNow();
};
