/*
 * Groups the settings of the three ad formats into one value, which the ads manager replaces as a
 * whole when a configuration carries it.
 */
#pragma once

#include "sdk/ads/KestoBannerMediation.h"
#include "sdk/ads/KestoInterstitialMediation.h"
#include "sdk/ads/KestoRewardedMediation.h"

/// The mediation of every ad format.
struct KestoAdType {
  KestoBannerMediation _kestoBannerMediation;
  KestoInterstitialMediation _kestoInterstitialMediation;
  KestoRewardedMediation _kestoRewardedMediation;
};
