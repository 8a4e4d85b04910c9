#pragma once

#include "platform/core/Component.h"

/// On a fading image (a hit flash, a splash): once the image has faded out, its object goes inactive.
class DestroyFadeImage : public platform::Component {
  SF_COMPONENT(DestroyFadeImage)

 public:
  bool flag = false;  ///< set while the fade is watched
  static void reflect(platform::TypeBuilder<DestroyFadeImage>& type);

  void start() override;
  void update() override;
};
