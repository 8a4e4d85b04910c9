/*
 * Builds the all-off configuration with its optional parts filled in, so that applying it replaces
 * earlier values instead of keeping them.
 */
#include "sdk/ads/MediationConfiguration.h"

#include <utility>

MediationConfiguration MediationConfiguration::empty() {
  KestoAdNetworkIDS ids;
  // Every id but Vungle's, which no file fills, so that it stays absent.
  for (auto field :
       {&KestoAdNetworkIDS::_admobAppID, &KestoAdNetworkIDS::_admobBannerID,
        &KestoAdNetworkIDS::_admobInterstitialID, &KestoAdNetworkIDS::_admobRewardedID,
        &KestoAdNetworkIDS::_vexaAppID, &KestoAdNetworkIDS::_fbBannerID, &KestoAdNetworkIDS::_fbInterID,
        &KestoAdNetworkIDS::_fbRewardedID, &KestoAdNetworkIDS::_ISAPPID, &KestoAdNetworkIDS::_AppLovinSDKKey,
        &KestoAdNetworkIDS::_MopubBannerID, &KestoAdNetworkIDS::_MopubInterstitialID,
        &KestoAdNetworkIDS::_MopubRewardedID})
    ids.*field = "";
  // Positional, in declaration order. Test mode and the formats are present though off or empty;
  // ready() is still false, because _AllEnabled is.
  return {true, false, false, std::move(ids), KestoAdType{}};
}
