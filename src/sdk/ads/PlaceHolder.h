#pragma once

#include <vector>

#include "sdk/ads/AdNetworkName.h"
#include "sdk/ads/PlaceholderName.h"

/// One placement of the mediation file and its waterfall: the networks to try, in file order.
struct PlaceHolder {
  PlaceholderName _placeholderName = PlaceholderName::NONE;
  std::vector<AdNetworkName> _adNetworkName;
};
