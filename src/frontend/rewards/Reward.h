#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/ui/UiTypes.h"

/// One day of the daily-reward calendar: what it gives (coins when the key is "Cash") and how it reads.
class Reward : public platform::Component {
  SF_COMPONENT(Reward)

 public:
  std::string unit;
  /// Amount shown in texts.
  int reward = 0;
  std::string DunmirprefsKey = "Cash";
  /// Amount given.
  int DunmirRewardKey = 0;
  platform::Sprite sprite;

  static void reflect(platform::TypeBuilder<Reward>& type);
};
