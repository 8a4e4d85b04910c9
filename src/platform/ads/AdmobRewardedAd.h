#pragma once

#include <functional>
#include <string>

#include "platform/ads/AdmobFullScreenAd.h"

namespace platform {

/// An AdMob rewarded video for one ad unit. Watching it to the end reports the reward, then the close.
class AdmobRewardedAd : public AdmobFullScreenAd {
 public:
  /// The reward every simulated rewarded video grants.
  static constexpr const char* kRewardType = "Reward";
  static constexpr double kRewardAmount = 1.0;

  explicit AdmobRewardedAd(std::string adUnitId) : AdmobFullScreenAd(std::move(adUnitId), AdKind::Rewarded) {}

  std::function<void(const std::string& type, double amount)> OnUserEarnedReward;

 protected:
  void reportReward() override {
    if (OnUserEarnedReward) OnUserEarnedReward(kRewardType, kRewardAmount);
  }
};

}  // namespace platform
