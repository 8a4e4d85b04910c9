#pragma once

#include <string>

#include "platform/ads/AdmobFullScreenAd.h"

namespace platform {

/// An AdMob interstitial for one ad unit; reloaded by the game after each show.
class AdmobInterstitialAd : public AdmobFullScreenAd {
 public:
  explicit AdmobInterstitialAd(std::string adUnitId)
      : AdmobFullScreenAd(std::move(adUnitId), AdKind::Interstitial) {}
};

}  // namespace platform
