#pragma once

#include <string>

#include "platform/core/Component.h"

/// Starts an animation by setting the bool parameter AnimationName of its object's animator at start.
class OnAnimationOnStart : public platform::Component {
  SF_COMPONENT(OnAnimationOnStart)

 public:
  std::string AnimationName;
  static void reflect(platform::TypeBuilder<OnAnimationOnStart>& type);

  void start() override;
};
