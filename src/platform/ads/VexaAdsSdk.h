#pragma once

// Everything the game uses of Vexa Ads.
#include "platform/ads/VexaAds.h"
#include "platform/ads/VexaAdsListener.h"
