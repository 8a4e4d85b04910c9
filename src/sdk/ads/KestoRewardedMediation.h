#pragma once

#include <vector>

#include "sdk/ads/PlaceHolder.h"

/// The rewarded-video placements, in file order.
struct KestoRewardedMediation {
  std::vector<PlaceHolder> _placeHolder;
};
