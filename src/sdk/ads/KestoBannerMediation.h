#pragma once

#include <vector>

#include "sdk/ads/AdNetworkName.h"
#include "sdk/ads/BannerPosition.h"
#include "sdk/ads/BannerSize.h"

/// The banner settings of the mediation file; only the first network of the list drives the banner.
struct KestoBannerMediation {
  bool _isEnabled = false;
  BannerPosition _position = BannerPosition::NONE;
  BannerSize _size = BannerSize::NONE;
  std::vector<AdNetworkName> _adNetworkName;
};
