#pragma once

#include <vector>

#include "sdk/ads/PlaceHolder.h"

/// The interstitial placements, in file order.
struct KestoInterstitialMediation {
  std::vector<PlaceHolder> _placeHolder;
};
