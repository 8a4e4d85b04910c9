#pragma once

/// The vocabulary of the mediation file, the shipped file's name, the configuration servers and the
/// texts of the rewarded-video callback.
struct KestoConstants {
  static constexpr const char* FILE_PATH_ADSDATA = "AdsData";

  // Configuration servers, selected by DomainName. Reserved host names stand in until the maker's
  // servers are known: they never resolve, so a build talks to nobody by mistake.
  static constexpr const char* KEY_BRELLWICK_DOT_COM = "https://config.brellwick.example/";
  static constexpr const char* KEY_OSTERLY_DOT_COM = "https://config.osterly.example/";
  static constexpr const char* KEY_MARROWAY_DOT_COM = "https://config.marroway.example/";
  static constexpr const char* KEY_TEQUALL_DOT_COM = "https://config.tequall.example/";

  // Top level.
  static constexpr const char* KEY_KestoLogs = "KestoLogs";
  static constexpr const char* KEY_AllEnabled = "AllEnabled";
  static constexpr const char* KEY_TestMode = "TestMode";
  static constexpr const char* KEY_AdIDs = "AdIDs";
  static constexpr const char* KEY_AdType = "AdType";

  // "AdIDs" members.
  static constexpr const char* KEY_AdmobAppID = "AdmobAppID";
  static constexpr const char* KEY_AdmobBannerID = "AdmobBannerID";
  static constexpr const char* KEY_AdmobInterstitialID = "AdmobInterstitialID";
  static constexpr const char* KEY_AdmobRewardedID = "AdmobRewardedID";
  static constexpr const char* KEY_VexaAppID = "VexaAppID";
  static constexpr const char* KEY_FBBannerID = "FBBannerID";
  static constexpr const char* KEY_FBInterID = "FBInterID";
  static constexpr const char* KEY_FBRewardedID = "FBRewardedID";
  static constexpr const char* KEY_ISAPPID = "ISAPPID";
  static constexpr const char* KEY_AppLovinSDKKey = "AppLovinSDKKey";
  static constexpr const char* KEY_VungleAppID = "VungleAppID";
  static constexpr const char* KEY_MopubBannerID = "MopubBannerID";
  static constexpr const char* KEY_MopubInterstitialID = "MopubInterstitialID";
  static constexpr const char* KEY_MopubRewardedID = "MopubRewardedID";

  // "AdType" members.
  static constexpr const char* KEY_BanerAd = "BanerAd";
  static constexpr const char* KEY_Enabled = "Enabled";
  static constexpr const char* KEY_Position = "Position";
  static constexpr const char* KEY_Size = "Size";
  static constexpr const char* KEY_Network = "Network";
  static constexpr const char* KEY_Interstitial = "Interstitial";
  static constexpr const char* KEY_Rewarded = "Rewarded";
  static constexpr const char* KEY_placeholder = "placeholder";

  // Network names.
  static constexpr const char* KEY_Admob = "Admob";
  static constexpr const char* KEY_Vexa = "Vexa";
  static constexpr const char* KEY_KestoAds = "KestoAds";
  static constexpr const char* KEY_Applovin = "Applovin";
  static constexpr const char* KEY_Facebook = "Facebook";
  static constexpr const char* KEY_IronSource = "IronSource";
  static constexpr const char* KEY_Mopub = "Mopub";

  // Banner positions.
  static constexpr const char* KEY_TopCentre = "TopCentre";
  static constexpr const char* KEY_BottomCentre = "BottomCentre";
  static constexpr const char* KEY_TopLeft = "TopLeft";
  static constexpr const char* KEY_TopRight = "TopRight";
  static constexpr const char* KEY_BottomLeft = "BottomLeft";
  static constexpr const char* KEY_BottomRight = "BottomRight";

  // Banner sizes.
  static constexpr const char* KEY_Banner = "Banner";
  static constexpr const char* KEY_MediumRectangle = "MediumRectangle";
  static constexpr const char* KEY_IABBanner = "IABBanner";
  static constexpr const char* KEY_Leaderboard = "Leaderboard";
  static constexpr const char* KEY_SmartBanner = "SmartBanner";

  // What a rewarded-video callback receives when a reward is earned; screens pay only on this state.
  static constexpr const char* KEY_RewardedComplete = "incentivized_result_complete";
  static constexpr const char* KEY_RewardedTag = "Kesto_rewardedReceiveReward";
};
