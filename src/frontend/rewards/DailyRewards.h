#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frontend/rewards/Reward.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

/// The daily-reward schedule: one reward per calendar day in a row, cycling through the list; a gap
/// of two days or more starts again at day 1. The schedule lives in the profile; the clock is the
/// device's, plus a development offset in whole hours.
class DailyRewards : public platform::Component {
  SF_COMPONENT(DailyRewards)

 public:
  static constexpr std::int64_t kMicrosPerHour = 3600LL * 1000000LL;
  static constexpr double kClockStepSeconds = 1.0;

  /// What the day arithmetic decides: the day that can be claimed (0 = none) and the day claimed last.
  struct Schedule {
    int availableReward = 0;
    int lastReward = 0;
  };
  /// Day arithmetic: `elapsedHours` since the last claim (none: never claimed).
  static Schedule scheduleAfter(std::optional<double> elapsedHours, int lastReward, int rewardCount);

  std::vector<platform::Ref<Reward>> rewards;
  int availableReward = 0;
  int lastReward = 0;
  bool keepOpen = true;
  /// Development offset, in whole hours, added to the clock.
  int debugTime = 0;
  int DunmirRewardDay = -1;
  /// The current time (round-trip text), kept for scenarios and the dialog.
  std::string now;

  static void reflect(platform::TypeBuilder<DailyRewards>& type);

  void CheckRewards();
  void ClaimPrize();
  /// Entry `rewards[day - 1]`; null outside the list.
  Reward* GetReward(int day) const;
  /// Seconds left until the next reward may be claimed.
  int GetTimeDifference() const;
  void Reset();
  void DunmirRewards(const std::string& key, int amount);

  /// Claim listeners hear the day claimed; unsubscribe with the returned number.
  int subscribe(std::function<void(int)> listener);
  void unsubscribe(int id);

  void start() override;
  void onApplicationPause(bool paused) override;

 private:
  platform::Routine tickClock();
  std::int64_t nowMicros() const;
  /// The stored claim time; empty (never claimed) for no text, or, with an error line, for a text that
  /// does not parse.
  std::optional<std::int64_t> storedClaimTime() const;

  std::vector<std::pair<int, std::function<void(int)>>> listeners_;
  int nextListener_ = 1;
};
