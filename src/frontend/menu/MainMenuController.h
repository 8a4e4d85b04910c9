#pragma once

#include <string>
#include <vector>

#include "frontend/menu/SettingsPanel.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Signal.h"
#include "platform/render/Animator.h"
#include "platform/ui/Widgets.h"

/// The hub of the menu scene: opens and closes every panel, answers the back key, offers the quality,
/// privacy, rate-us, more-games and exit dialogs, pays coins for a video, gates the daily reward
/// behind progress and, at the end of the menu road, loads the chapter the profile has chosen.
class MainMenuController : public platform::Component {
  SF_COMPONENT(MainMenuController)

 public:
  /// Open levels of environment 0 that unlock the daily reward.
  static constexpr int kLevelsForDailyReward = 4;
  static constexpr int kVideoCoins = 100;
  static constexpr double kLoadingSeconds = 2.0;
  static constexpr double kRewardPanelSeconds = 2.5;
  static constexpr float kMenuMusicVolume = 0.5f;
  static constexpr const char* kMenuMusic = "Music_MainMenu";

  static inline platform::Ref<MainMenuController> instance;
  /// Raised by the settings panel while it is shown: the cameras then stay off.
  static inline bool& CamsAreoff = ::SettingsPanel::camerasOff;
  /// 1 when the player left a level for the level list rather than the main page: the menu opens
  /// there when it is entered again.
  static inline int openLevelList = 0;
  /// Raised as the weapon panel is shown or hidden, before the panel itself: the weapon screen
  /// switches its view camera with it.
  static inline platform::Signal<bool> itemSelectionShown;
  /// The weapon panel was opened straight from the main page.
  static inline bool isFromMainMenu = false;

  platform::Ref<platform::GameObject> MainMenuPanel;
  platform::Ref<platform::GameObject> LevelSelectionPanel;
  platform::Ref<platform::GameObject> ItemSelectionPanel;
  platform::Ref<platform::GameObject> gunSelectionPanel;
  platform::Ref<platform::GameObject> teamSelectionPanel;
  platform::Ref<platform::GameObject> talentPanel;
  platform::Ref<platform::GameObject> rankingPanel;
  platform::Ref<platform::GameObject> playerProfilePanel;
  platform::Ref<platform::GameObject> dailyRewardPanel;
  platform::Ref<platform::GameObject> LockDailyReward;
  platform::Ref<platform::GameObject> SettingsPanel;
  platform::Ref<platform::GameObject> graphicsQualityPanel;
  platform::Ref<platform::GameObject> PrivacyPanel;
  platform::Ref<platform::GameObject> RateUsPanel;
  platform::Ref<platform::GameObject> MoreGamesPanel;
  platform::Ref<platform::GameObject> ExitPanel;
  platform::Ref<platform::GameObject> LoadingScreenObj;
  platform::Ref<platform::GameObject> RewardPanel;
  std::vector<platform::Ref<platform::Camera>> otherCams;
  platform::Ref<platform::Image> lowQualityImage;
  platform::Ref<platform::Image> mediumQualityImage;
  platform::Ref<platform::Image> highQualityImage;
  platform::Ref<platform::Text> playerNameText;
  std::string privacyLink;
  std::string moreGamesLink;
  platform::Ref<platform::Button> StartBtn;
  platform::Ref<platform::Button> privacyBtn;
  platform::Ref<platform::Button> rankingBtn;
  platform::Ref<platform::Button> talentBtn;
  platform::Ref<platform::Button> rateUsBtn;
  platform::Ref<platform::Button> exitBtn;
  platform::Ref<platform::Button> exitYesBtn;
  platform::Ref<platform::Button> exitNoBtn;
  platform::Ref<platform::Button> settingCloseBtn;
  platform::Ref<platform::Button> privacyYesBtn;
  platform::Ref<platform::Button> privacyNoBtn;
  platform::Ref<platform::Button> rateYesBtn;
  platform::Ref<platform::Button> rateNoBtn;
  platform::Ref<platform::Button> moreGameYesBtn;
  platform::Ref<platform::Button> moreGameNoBtn;
  platform::Ref<platform::Button> DailyRewardBtn;
  platform::Ref<platform::Button> watchVideoBtn;
  /// The close buttons laid over the ranking and the profile, which the back key presses.
  platform::Ref<platform::Button> rankingCloseBtn;
  platform::Ref<platform::Button> profileCloseBtn;
  int levels = 0;
  int currentEnvironment = 0;

  static void reflect(platform::TypeBuilder<MainMenuController>& type);

  /// The controller of the loaded menu scene, or null.
  static MainMenuController* Instance();
  /// The chapter scene of environment 0 to 5; any other value plays the first chapter.
  static std::string chapterSceneOf(int environment);
  /// Hides every cross-promotion icon, then shows the ones of the screen the flags name.
  static void RestoreCrossPromoIcons();
  static void setScreenFlags(int mainMenu, int itemSelection, int gamePlay);

  void OnStartBtnClick();
  void OnExitBtnClick();
  void OnExitYes();
  void OnAllNoButtonClick(platform::Ref<platform::GameObject> panel);
  void OnSettingsBtnClick();
  void OnPrivacyBtnClick();
  void OnPrivacyYesClick(platform::Ref<platform::GameObject> panel);
  void OnRateUsBtnClick();
  void OnRateYesClick(platform::Ref<platform::GameObject> panel);
  void OnMoreGamesBtnClick();
  void OnMoreGamesYesClick(platform::Ref<platform::GameObject> panel);
  void OnRankingBtnClick();
  void OnTalentsBtnClick();
  void OpenPlayerProfile(bool state);
  void OpenDailyRewardDialogue();
  void OpenStore();
  void GoToGunSelection();
  void GoToTeamSelection();
  void BackFromTeamSelection();
  void ShowLevelSelection(bool val);
  void ShowItemSelectionPanel(bool val);
  void ShowLoadingScreen();
  void LoadScene();
  void OnWatchVideoBtnClick();
  void AwardPanelFalse();
  void SetLowQuality();
  void SetMediumQuality();
  void SetHighQuality();
  void TopBarBtnsStatus(bool state);
  void OnButtonClickSound();
  void CheckForMusic();
  void HideIcon();

  void awake() override;
  void onEnable() override;
  void start() override;
  void update() override;

 private:
  void wireButtons();
  void gateDailyReward();
  void answerBackKey();
  bool closeOpenScreen();
  void restoreCameras();
  void setCamerasActive(bool active);
  void setQuality(int engineLevel, const platform::Ref<platform::Image>& chosen);
  void closeDialog(const platform::Ref<platform::GameObject>& panel);
};
