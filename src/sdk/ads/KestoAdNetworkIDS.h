#pragma once

#include <optional>
#include <string>

/// The network ids of the mediation file. Every id may be absent; consumers treat an absent id like
/// an empty one (see isMissing).
struct KestoAdNetworkIDS {
  std::optional<std::string> _admobAppID;
  std::optional<std::string> _admobBannerID;
  std::optional<std::string> _admobInterstitialID;
  std::optional<std::string> _admobRewardedID;
  std::optional<std::string> _vexaAppID;
  std::optional<std::string> _fbBannerID;
  std::optional<std::string> _fbInterID;
  std::optional<std::string> _fbRewardedID;
  std::optional<std::string> _ISAPPID;
  std::optional<std::string> _AppLovinSDKKey;
  std::optional<std::string> _VungleAppID;
  std::optional<std::string> _MopubBannerID;
  std::optional<std::string> _MopubInterstitialID;
  std::optional<std::string> _MopubRewardedID;

  static bool isMissing(const std::optional<std::string>& id) { return !id || id->empty(); }
};
