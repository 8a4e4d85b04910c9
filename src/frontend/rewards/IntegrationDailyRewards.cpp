/*
 * Adds the amount of each claimed daily reward to a running total in the preference store. It
 * listens to the schedule only between onEnable and onDisable, so claims made outside that time
 * are not counted.
 */
#include "frontend/rewards/IntegrationDailyRewards.h"

#include "platform/store/PreferenceStore.h"
#include "profile/Counts.h"
#include "profile/ProfileKeys.h"

void IntegrationDailyRewards::reflect(platform::TypeBuilder<IntegrationDailyRewards>& type) {
  type.field("dailyRewards", &IntegrationDailyRewards::dailyRewards)
      .operation("OnClaimPrizeDailyRewards", &IntegrationDailyRewards::OnClaimPrizeDailyRewards);
}

void IntegrationDailyRewards::onEnable() {
  if (DailyRewards* schedule = dailyRewards.get())
    subscription_ = schedule->subscribe([this](int day) { OnClaimPrizeDailyRewards(day); });
}

void IntegrationDailyRewards::onDisable() {
  if (DailyRewards* schedule = dailyRewards.get()) schedule->unsubscribe(subscription_);
  // 0 matches no listener, since the schedule numbers them from 1, so a repeated disable removes
  // nothing.
  subscription_ = 0;
}

void IntegrationDailyRewards::OnClaimPrizeDailyRewards(int day) {
  const DailyRewards* schedule = dailyRewards.get();
  const Reward* entry = schedule ? schedule->GetReward(day) : nullptr;
  if (!entry) return;
  platform::PreferenceStore& store = platform::PreferenceStore::current();
  // This sums reward, the amount shown in texts, not DunmirRewardKey, the amount paid out.
  store.SetInt(ProfileKeys::kMyRewardKey,
               counts::add(store.GetInt(ProfileKeys::kMyRewardKey), entry->reward));
  store.Save();
}
