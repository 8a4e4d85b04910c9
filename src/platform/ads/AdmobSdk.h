#pragma once

#include <optional>
#include <string>

#include "platform/ads/AdmobBannerView.h"
#include "platform/ads/AdmobInterstitialAd.h"
#include "platform/ads/AdmobRewardedAd.h"

namespace platform {

/// AdMob's class-level entry point. Acts on the running engine; does nothing when there is none.
class AdmobSdk {
 public:
  static void Initialize(const std::string& appId);
  /// The application id AdMob was initialised with in the running engine, none before.
  static std::optional<std::string> InitializedAppId();
};

}  // namespace platform
