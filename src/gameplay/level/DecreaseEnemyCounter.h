#pragma once

#include "platform/core/Component.h"

/// On each enemy template: its death moves the enemy counter by one (down in the campaign, up in the
/// endless mode). The kit's death event of its own object calls DecreaseCounter.
class DecreaseEnemyCounter : public platform::Component {
  SF_COMPONENT(DecreaseEnemyCounter)

 public:
  static void reflect(platform::TypeBuilder<DecreaseEnemyCounter>& type);

  void start() override;
  void onDestroy() override;
  void DecreaseCounter();

 private:
  int subscription_ = 0;
};
