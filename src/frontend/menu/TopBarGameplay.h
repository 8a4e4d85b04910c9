#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Signal.h"
#include "platform/ui/Widgets.h"

/// The strip across the top of every screen: the wallet and the shortcut buttons (settings, coins for
/// a video, the coin offers, more games, exit). One bar serves the whole run; screens show and hide it.
class TopBarGameplay : public platform::Component {
  SF_COMPONENT(TopBarGameplay)

 public:
  static constexpr int kVideoCoins = 1000;

  platform::Ref<platform::Text> _TextCoinsTOtal;
  std::string _MoreGamesLink = "https://play.google.com/store/apps/dev?id=brellwick.example";
  std::string _sceneName = "MainMenu";
  platform::Ref<platform::GameObject> _UIRoot;
  platform::Ref<platform::GameObject> _ExitPanel;
  platform::Ref<platform::GameObject> _ExitBtn;
  platform::Ref<platform::GameObject> _SettingBtn;
  platform::Ref<platform::GameObject> _WatchvideoBtn;
  platform::Ref<platform::GameObject> _MoreGamesBtn;

  // The screens the shortcuts open use the bar themselves, so they listen here instead of being called.
  /// The settings button: the settings panel shows itself.
  static inline platform::Signal<> settingsAsked;
  /// The coins button: the coin offers show themselves.
  static inline platform::Signal<> coinOffersAsked;
  /// The more-games button: the main menu, if loaded, opens its dialog; outside it nothing opens.
  static inline platform::Signal<> moreGamesAsked;

  static void reflect(platform::TypeBuilder<TopBarGameplay>& type);

  /// The live bar, or null.
  static TopBarGameplay* Instance();

  void ShowTopBar();
  void HideTopBar();
  void MoreGameBtnStatus(bool state);
  void SettingBtnStatus(bool state);
  void WatchVideoBtnStatus(bool state);
  void ShowExitBtn();
  void HideExitBtn();
  void RefreshTotalCoinsTxt();
  void OpenSettingPanel();
  /// The coin label is not redrawn here: it shows the new total at the next refresh.
  void RewardedVideoCoins();
  void CashPlusBtnClick();
  void OpenMainMenu();
  void OpenMoreGames();
  void ExitBtnClick();
  void OnExitYes();
  void OnExitNO();

  void awake() override;
  void onEnable() override;

 private:
  static platform::Ref<TopBarGameplay> _instance;
};
