#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

/// The coin offers screen, one per run: a one-time free 1000 coins, 1000 coins for one video and 3000
/// coins for three videos (counted in memory only, so a restart starts the three again).
class CashBundlesScreen : public platform::Component {
  SF_COMPONENT(CashBundlesScreen)

 public:
  static constexpr int kFreeCoins = 1000;
  static constexpr int kOneVideoCoins = 1000;
  static constexpr int kThreeVideosCoins = 3000;
  static constexpr int kVideosForBundle = 3;

  platform::Ref<platform::GameObject> _UIRoot;
  platform::Ref<platform::Button> _ClaimFreeBtn;
  int videosCount = 0;

  static void reflect(platform::TypeBuilder<CashBundlesScreen>& type);

  /// The live screen, or null.
  static CashBundlesScreen* Instance();

  void ShowCashBundleScreen();
  void HideCashBundleScreen();
  void ClaimFreeBtnClick();
  void ThreeVideosBtnClick();
  void WatchVideoCoinsBtnClick();

  void awake() override;
  void start() override;

 private:
  static platform::Ref<CashBundlesScreen> _instance;
};
