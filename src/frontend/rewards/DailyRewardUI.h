#pragma once

#include "frontend/rewards/Reward.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

/// How a day's card of the calendar stands.
enum class DailyRewardState { UNCLAIMED_AVAILABLE = 0, UNCLAIMED_UNAVAILABLE = 1, CLAIMED = 2 };

/// One day's card of the daily-reward dialog.
class DailyRewardUI : public platform::Component {
  SF_COMPONENT(DailyRewardUI)

 public:
  int day = 0;
  DailyRewardState state = DailyRewardState::UNCLAIMED_UNAVAILABLE;
  platform::Ref<Reward> reward;
  platform::Ref<platform::Text> textDay;
  platform::Ref<platform::Text> textReward;
  platform::Ref<platform::Image> imageRewardBackground;
  platform::Ref<platform::Image> imageReward;
  /// The tick shown over a claimed card.
  platform::Ref<platform::GameObject> claimedMark;

  static void reflect(platform::TypeBuilder<DailyRewardUI>& type);

  void Refresh();
};
