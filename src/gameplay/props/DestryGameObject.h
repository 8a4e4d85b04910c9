#pragma once

#include "platform/core/Component.h"

/// Asks the engine at start to remove its object after destroyTime seconds of game time.
class DestryGameObject : public platform::Component {
  SF_COMPONENT(DestryGameObject)

 public:
  float destroyTime = 0.0f;  ///< s of game time
  static void reflect(platform::TypeBuilder<DestryGameObject>& type);

  void start() override;
  void DestroyNow();
};
