#pragma once

#include "frontend/rewards/DailyRewards.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

/// Keeps the running total of every daily reward claimed ("MY_REWARD_KEY"), while active.
class IntegrationDailyRewards : public platform::Component {
  SF_COMPONENT(IntegrationDailyRewards)

 public:
  platform::Ref<DailyRewards> dailyRewards;

  static void reflect(platform::TypeBuilder<IntegrationDailyRewards>& type);

  void OnClaimPrizeDailyRewards(int day);

  void onEnable() override;
  void onDisable() override;

 private:
  int subscription_ = 0;
};
