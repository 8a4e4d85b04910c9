#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"
#include "sdk/ads/PlaceholderName.h"

/// A panel for trying the SDK by hand; the game's own screens do not use it.
class KestoAllPluginsDemo : public platform::Component {
  SF_COMPONENT(KestoAllPluginsDemo)

 public:
  static constexpr const char* kCoinsKey = "totalcoins";
  static constexpr int kRewardCoins = 100;

  /// Shows "Total Coins: N" after each reward.
  platform::Ref<platform::Text> totalCoins;

  static void reflect(platform::TypeBuilder<KestoAllPluginsDemo>& type);

  void showBanner();
  void hideBanner();
  void destroyBanner();
  void showInterstitialMainMenu();
  void showInterstitialExit();
  void showInterstitialStore();
  void showCrossPromoInterstitial();
  void showRewardedMainMenuVideo();
  void showRewardedStoreVideo();
  /// Sends an analytics event named after the pressed button's object.
  void FlurryEventsBtnClick(const std::string& buttonName);
  void ShowCrossPromoiconsWithXButton();
  // The networks load and report by themselves; these buttons are kept so old panels stay wired.
  void requestInterstitial() {}
  void showInterstitialCallback() {}
  void requestRewardedVideo() {}

 private:
  void showInterstitial(PlaceholderName placement);
  void showRewarded(PlaceholderName placement);
};
