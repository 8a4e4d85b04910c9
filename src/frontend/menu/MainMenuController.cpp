/*
 * Runs the menu scene's main page: it wires the buttons once in awake, then switches panels, top
 * bar and promotion icons as they are tapped. Three screen flags in the profile record whose icons
 * belong on view, and a restore reads them, so they have to be set before it. Each frame, update
 * re-reads progress, gates the daily reward, answers the back key and brings the cameras back, in
 * that order. A level starts through ShowLoadingScreen, which after a delay calls LoadScene to
 * settle the play mode and load the chosen chapter. The dialogs, cameras and quality choice are
 * defined in MainMenuDialogs.cpp.
 */
#include "frontend/menu/MainMenuController.h"

#include "frontend/RewardedVideo.h"
#include "frontend/menu/CrossPromoIcons.h"
#include "frontend/menu/MenuServices.h"
#include "frontend/menu/TopBarGameplay.h"
#include "frontend/shop/CashBundlesScreen.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/device/Application.h"
#include "platform/device/QualitySettings.h"
#include "platform/input/Input.h"
#include "platform/log/DebugLog.h"
#include "platform/time/Time.h"
#include "platform/touch/TouchControls.h"
#include "profile/GameConfiguration.h"
#include "profile/PlayMode.h"
#include "profile/ProfileKeys.h"
#include "profile/start/SceneTable.h"
#include "sdk/Guarded.h"

namespace {

// Some of these buttons belong to panels that outlive the menu scene (the settings panel's close
// button): the listener ends with this controller.
void wire(const MainMenuController& owner, const platform::Ref<platform::Button>& button,
          std::function<void()> action) {
  // A button the scene leaves unassigned is skipped, so its action simply gets no trigger here.
  if (platform::Button* target = button.get()) target->onClick.addListener(owner, std::move(action));
}

}  // namespace

// The operation names matter beyond the scene's own bindings: LoadScene and AwardPanelFalse are
// invoked by these strings, so renaming one here means changing its invoke call too. CamsAreoff
// and isFromMainMenu are static, so their values are shared by all controllers and outlive each
// one.
void MainMenuController::reflect(platform::TypeBuilder<MainMenuController>& type) {
  type.field("MainMenuPanel", &MainMenuController::MainMenuPanel)
      .field("CamsAreoff", &MainMenuController::CamsAreoff)
      .field("isFromMainMenu", &MainMenuController::isFromMainMenu)
      .field("LevelSelectionPanel", &MainMenuController::LevelSelectionPanel)
      .field("ItemSelectionPanel", &MainMenuController::ItemSelectionPanel)
      .field("gunSelectionPanel", &MainMenuController::gunSelectionPanel)
      .field("teamSelectionPanel", &MainMenuController::teamSelectionPanel)
      .field("talentPanel", &MainMenuController::talentPanel)
      .field("rankingPanel", &MainMenuController::rankingPanel)
      .field("playerProfilePanel", &MainMenuController::playerProfilePanel)
      .field("dailyRewardPanel", &MainMenuController::dailyRewardPanel)
      .field("LockDailyReward", &MainMenuController::LockDailyReward)
      .field("SettingsPanel", &MainMenuController::SettingsPanel)
      .field("graphicsQualityPanel", &MainMenuController::graphicsQualityPanel)
      .field("PrivacyPanel", &MainMenuController::PrivacyPanel)
      .field("RateUsPanel", &MainMenuController::RateUsPanel)
      .field("MoreGamesPanel", &MainMenuController::MoreGamesPanel)
      .field("ExitPanel", &MainMenuController::ExitPanel)
      .field("LoadingScreenObj", &MainMenuController::LoadingScreenObj)
      .field("RewardPanel", &MainMenuController::RewardPanel)
      .field("otherCams", &MainMenuController::otherCams)
      .field("lowQualityImage", &MainMenuController::lowQualityImage)
      .field("mediumQualityImage", &MainMenuController::mediumQualityImage)
      .field("highQualityImage", &MainMenuController::highQualityImage)
      .field("playerNameText", &MainMenuController::playerNameText)
      .field("privacyLink", &MainMenuController::privacyLink)
      .field("moreGamesLink", &MainMenuController::moreGamesLink)
      .field("StartBtn", &MainMenuController::StartBtn)
      .field("privacyBtn", &MainMenuController::privacyBtn)
      .field("rankingBtn", &MainMenuController::rankingBtn)
      .field("talentBtn", &MainMenuController::talentBtn)
      .field("rateUsBtn", &MainMenuController::rateUsBtn)
      .field("exitBtn", &MainMenuController::exitBtn)
      .field("exitYesBtn", &MainMenuController::exitYesBtn)
      .field("exitNoBtn", &MainMenuController::exitNoBtn)
      .field("settingCloseBtn", &MainMenuController::settingCloseBtn)
      .field("privacyYesBtn", &MainMenuController::privacyYesBtn)
      .field("privacyNoBtn", &MainMenuController::privacyNoBtn)
      .field("rateYesBtn", &MainMenuController::rateYesBtn)
      .field("rateNoBtn", &MainMenuController::rateNoBtn)
      .field("moreGameYesBtn", &MainMenuController::moreGameYesBtn)
      .field("moreGameNoBtn", &MainMenuController::moreGameNoBtn)
      .field("DailyRewardBtn", &MainMenuController::DailyRewardBtn)
      .field("watchVideoBtn", &MainMenuController::watchVideoBtn)
      .field("rankingCloseBtn", &MainMenuController::rankingCloseBtn)
      .field("profileCloseBtn", &MainMenuController::profileCloseBtn)
      .field("levels", &MainMenuController::levels)
      .field("currentEnvironment", &MainMenuController::currentEnvironment)
      .operation("OnStartBtnClick", &MainMenuController::OnStartBtnClick)
      .operation("OnExitBtnClick", &MainMenuController::OnExitBtnClick)
      .operation("OnExitYes", &MainMenuController::OnExitYes)
      .operation("OnAllNoButtonClick", &MainMenuController::OnAllNoButtonClick)
      .operation("OnSettingsBtnClick", &MainMenuController::OnSettingsBtnClick)
      .operation("OnPrivacyBtnClick", &MainMenuController::OnPrivacyBtnClick)
      .operation("OnPrivacyYesClick", &MainMenuController::OnPrivacyYesClick)
      .operation("OnRateUsBtnClick", &MainMenuController::OnRateUsBtnClick)
      .operation("OnRateYesClick", &MainMenuController::OnRateYesClick)
      .operation("OnMoreGamesBtnClick", &MainMenuController::OnMoreGamesBtnClick)
      .operation("OnMoreGamesYesClick", &MainMenuController::OnMoreGamesYesClick)
      .operation("OnRankingBtnClick", &MainMenuController::OnRankingBtnClick)
      .operation("OnTalentsBtnClick", &MainMenuController::OnTalentsBtnClick)
      .operation("OpenPlayerProfile", &MainMenuController::OpenPlayerProfile)
      .operation("OpenDailyRewardDialogue", &MainMenuController::OpenDailyRewardDialogue)
      .operation("OpenStore", &MainMenuController::OpenStore)
      .operation("GoToGunSelection", &MainMenuController::GoToGunSelection)
      .operation("GoToTeamSelection", &MainMenuController::GoToTeamSelection)
      .operation("BackFromTeamSelection", &MainMenuController::BackFromTeamSelection)
      .operation("ShowLevelSelection", &MainMenuController::ShowLevelSelection)
      .operation("ShowItemSelectionPanel", &MainMenuController::ShowItemSelectionPanel)
      .operation("ShowLoadingScreen", &MainMenuController::ShowLoadingScreen)
      .operation("LoadScene", &MainMenuController::LoadScene)
      .operation("OnWatchVideoBtnClick", &MainMenuController::OnWatchVideoBtnClick)
      .operation("AwardPanelFalse", &MainMenuController::AwardPanelFalse)
      .operation("SetLowQuality", &MainMenuController::SetLowQuality)
      .operation("SetMediumQuality", &MainMenuController::SetMediumQuality)
      .operation("SetHighQuality", &MainMenuController::SetHighQuality)
      .operation("TopBarBtnsStatus", &MainMenuController::TopBarBtnsStatus)
      .operation("OnButtonClickSound", &MainMenuController::OnButtonClickSound)
      .operation("CheckForMusic", &MainMenuController::CheckForMusic)
      .operation("HideIcon", &MainMenuController::HideIcon)
      .operation("RestoreCrossPromoIcons", &MainMenuController::RestoreCrossPromoIcons);
}

MainMenuController* MainMenuController::Instance() {
  return instance.live();
}

std::string MainMenuController::chapterSceneOf(int environment) {
  // Both ends are checked: -1 and kEnvironmentCount itself fall back to 0, while kEnvironmentCount
  // - 1 is the last value used as given.
  const bool known = environment >= 0 && environment < SceneTable::kEnvironmentCount;
  return SceneTable::chapterScene(known ? environment : 0);
}

void MainMenuController::RestoreCrossPromoIcons() {
  CrossPromoIcons::RestoreCrossPromoIcons();
}

// The callers here raise the main page's flag or none. After (0, 0, 0) a closing dialog hides the
// icons and shows none. This only stores the flags; what is on screen changes at the next restore.
void MainMenuController::setScreenFlags(int mainMenu, int itemSelection, int gamePlay) {
  GameConfiguration::SetIntegerKeyValue(GameConfiguration::IsMainMenu, mainMenu);
  GameConfiguration::SetIntegerKeyValue(GameConfiguration::IsItemSelection, itemSelection);
  GameConfiguration::SetIntegerKeyValue(GameConfiguration::IsGamePlay, gamePlay);
}

void MainMenuController::awake() {
  engine().input().setCursorLocked(false);
  engine().input().setCursorVisible(true);
  guarded::hideBanner();
  // Delays started with invoke run on game time, so a scale of 0 left over from a paused level
  // would freeze the loading screen.
  engine().time().setTimeScale(1.0f);
  // Overwrites any earlier reference, so Instance() answers for the controller that woke last.
  // This object must already be held by a shared_ptr, or shared_from_this throws.
  instance = std::static_pointer_cast<MainMenuController>(shared_from_this());
  CrossPromoIcons::HideIcons();
  CrossPromoIcons::ShowIcons(ScreeName::MainMenu);
  if (TopBarGameplay* bar = TopBarGameplay::Instance()) {
    bar->ShowTopBar();
    bar->ShowExitBtn();
  }
  wireButtons();
  // The more-games dialog belongs to the main menu; outside it the bar's button opens nothing.
  TopBarGameplay::moreGamesAsked.connect(*this, [this] { OnMoreGamesBtnClick(); });
  // The profile screen edits the name over the main page, which shows it.
  GameConfiguration::playerNameChanged.connect(
      *this, [this](const std::string& name) { guarded::setText(playerNameText, name); });
  menu::setActive(watchVideoBtn, false);
  if (TopBarGameplay* bar = TopBarGameplay::Instance()) bar->RefreshTotalCoinsTxt();
  menu::setActive(ItemSelectionPanel, false);
  // Only the exact value 1 opens the level list. The value is read but not reset here, and the
  // panel not chosen keeps the state the scene gave it.
  if (openLevelList == 1)
    menu::setActive(LevelSelectionPanel, true);
  else
    menu::setActive(MainMenuPanel, true);
  guarded::playMusic(kMenuMusic, kMenuMusicVolume);
}

// The No buttons and the settings close button share one handler and differ only in the panel they
// hand over. The daily reward button and the close buttons over the ranking and the profile get no
// listener here. Called once, from awake: a second call would add a second listener to each
// button.
void MainMenuController::wireButtons() {
  wire(*this, StartBtn, [this] { OnStartBtnClick(); });
  wire(*this, privacyNoBtn, [this] { OnAllNoButtonClick(PrivacyPanel); });
  wire(*this, rateNoBtn, [this] { OnAllNoButtonClick(RateUsPanel); });
  wire(*this, moreGameNoBtn, [this] { OnAllNoButtonClick(MoreGamesPanel); });
  wire(*this, settingCloseBtn, [this] { OnAllNoButtonClick(SettingsPanel); });
  wire(*this, exitBtn, [this] { OnExitBtnClick(); });
  wire(*this, exitNoBtn, [this] { OnAllNoButtonClick(ExitPanel); });
  wire(*this, exitYesBtn, [this] { OnExitYes(); });
  wire(*this, privacyBtn, [this] { OnPrivacyBtnClick(); });
  wire(*this, rankingBtn, [this] { OnRankingBtnClick(); });
  wire(*this, talentBtn, [this] { OnTalentsBtnClick(); });
  wire(*this, privacyYesBtn, [this] { OnPrivacyYesClick(PrivacyPanel); });
  wire(*this, rateUsBtn, [this] { OnRateUsBtnClick(); });
  wire(*this, rateYesBtn, [this] { OnRateYesClick(RateUsPanel); });
  wire(*this, moreGameYesBtn, [this] { OnMoreGamesYesClick(MoreGamesPanel); });
  wire(*this, watchVideoBtn, [this] { OnWatchVideoBtnClick(); });
}

void MainMenuController::onEnable() {
  engine().time().setTimeScale(1.0f);
  // Names the main page as the screen whose icons a closing dialog restores.
  setScreenFlags(1, 0, 0);
  if (TopBarGameplay* bar = TopBarGameplay::Instance()) {
    bar->MoreGameBtnStatus(true);
    bar->SettingBtnStatus(true);
    bar->WatchVideoBtnStatus(true);
  }
}

// Fills in the stored name once; later edits arrive through the playerNameChanged connection made
// in awake.
void MainMenuController::start() {
  guarded::setText(playerNameText, GameConfiguration::GetPlayerName());
}

void MainMenuController::update() {
  // The daily reward counts progress in environment 0 alone, whatever chapter the player has
  // selected. Reading it each frame lets the gate open without entering the menu again.
  currentEnvironment = 0;
  levels = GameConfiguration::GetIntegerKeyValue(ProfileKeys::completeLevelKey(0), 0);
  gateDailyReward();
  // The back key goes before the cameras: if it opens the exit dialog, restoreCameras sees the
  // dialog and leaves them off; if it closes the dialog, they come back within the same frame,
  // unless the settings panel holds them off.
  answerBackKey();
  restoreCameras();
  // Not a phone build: the touch kit's cursor lock goes too, which also frees the engine's.
  engine().service<platform::TouchControls>().releaseCursor();
}

void MainMenuController::gateDailyReward() {
  // With the threshold at 4, levels = 3 disables the button and shows the lock; levels = 4 enables
  // it and hides the lock.
  const bool open = levels >= kLevelsForDailyReward;
  if (DailyRewardBtn) DailyRewardBtn->interactable = open;
  menu::setActive(LockDailyReward, !open);
  if (open) return;
  // Below the threshold the dialog is closed again on each frame, so opening it by another road
  // lasts no longer than the next update. The empty check guards front(), which is undefined on an
  // empty list.
  if (platform::GameObject* dialog = dailyRewardPanel.live()) {
    if (!dialog->children().empty()) dialog->children().front()->setActive(false);
    dialog->setActive(false);
  }
}

void MainMenuController::OnStartBtnClick() {
  // The flags matter for a dialog closed over the level list: with the main page's flag still at
  // 1, its restore would bring the main page's icons back over the list.
  setScreenFlags(0, 0, 0);
  TopBarBtnsStatus(false);
  OnButtonClickSound();
  CrossPromoIcons::HideIcons();
  menu::setActive(MainMenuPanel, false);
  menu::setActive(LevelSelectionPanel, true);
  menu::logEvent(KestoAnalyticsEvent::PlayBtn);
}

void MainMenuController::OnRankingBtnClick() {
  OnButtonClickSound();
  menu::setActive(rankingPanel, true);
}

// Unlike OnStartBtnClick, this leaves the main panel active beneath the new one, so answerBackKey
// still responds and can close the talents.
void MainMenuController::OnTalentsBtnClick() {
  setScreenFlags(0, 0, 0);
  CrossPromoIcons::HideIcons();
  menu::setTopBarShortcuts(false);
  OnButtonClickSound();
  menu::setActive(talentPanel, true);
}

void MainMenuController::OpenPlayerProfile(bool state) {
  CrossPromoIcons::HideIcons();
  // Closing shows the main page's icons directly rather than through the flags, which opening the
  // profile leaves untouched.
  if (!state) CrossPromoIcons::ShowIcons(ScreeName::MainMenu);
  menu::setActive(playerProfilePanel, state);
  OnButtonClickSound();
}

void MainMenuController::OpenDailyRewardDialogue() {
  CrossPromoIcons::HideIcons();
  // The dialog and its first child are both activated because gateDailyReward switches both off;
  // activating the dialog alone would leave that child hidden.
  if (platform::GameObject* dialog = dailyRewardPanel.live()) {
    dialog->setActive(true);
    if (!dialog->children().empty()) dialog->children().front()->setActive(true);
  }
  menu::hideTopBar();
}

void MainMenuController::OpenStore() {
  if (CashBundlesScreen* offers = CashBundlesScreen::Instance()) offers->ShowCashBundleScreen();
}

void MainMenuController::GoToGunSelection() {
  // Raised before the panel is shown, so code that runs on its activation already sees the value.
  // Nothing in this controller lowers it again.
  isFromMainMenu = true;
  TopBarBtnsStatus(false);
  menu::setActive(gunSelectionPanel, true);
  OnButtonClickSound();
}

// The counterpart of BackFromTeamSelection, which undoes the flags, icons, shortcuts and panel set
// here; a change to one needs the same change in the other.
void MainMenuController::GoToTeamSelection() {
  setScreenFlags(0, 0, 0);
  CrossPromoIcons::HideIcons();
  menu::setTopBarShortcuts(false);
  menu::setActive(teamSelectionPanel, true);
  OnButtonClickSound();
}

void MainMenuController::BackFromTeamSelection() {
  // Must precede the restore, which reads the flags: after GoToTeamSelection all three are 0, and
  // restoring first would show no icons.
  setScreenFlags(1, 0, 0);
  RestoreCrossPromoIcons();
  menu::setTopBarShortcuts(true);
  menu::setActive(teamSelectionPanel, false);
  OnButtonClickSound();
}

void MainMenuController::ShowLevelSelection(bool val) {
  menu::setActive(LevelSelectionPanel, val);
}

void MainMenuController::ShowItemSelectionPanel(bool val) {
  itemSelectionShown.emit(val);
  menu::setActive(ItemSelectionPanel, val);
  menu::logEvent(KestoAnalyticsEvent::WeaponSelect);
}

void MainMenuController::ShowLoadingScreen() {
  platform::DebugLog::info("loading ");
  CrossPromoIcons::HideIcons();
  CrossPromoIcons::ShowIcons(ScreeName::Loading);
  menu::setActive(LoadingScreenObj, true);
  // Keeps the loading picture up for 2 seconds of game time before the scene changes.
  invoke("LoadScene", kLoadingSeconds);
}

// Every menu road into a level ends here, the Weapons button's too, which passes no mode screen.
void MainMenuController::LoadScene() {
  // Comes before the load, so the chapter scene starts with the mode already settled.
  settlePlayMode();
  // The level list and the weapon screen hid the bar's settings button for themselves; in a level it
  // opens the settings over the pause panel.
  if (TopBarGameplay* bar = TopBarGameplay::Instance()) bar->SettingBtnStatus(true);
  // A profile without this key reads as 0, the first chapter.
  const int environment =
      GameConfiguration::GetIntegerKeyValue(std::string(ProfileKeys::kSelectedEnvironment), 0);
  // Only reports the bad value; the fallback itself is made by chapterSceneOf, whose range check
  // has to stay in step with this one.
  if (environment < 0 || environment >= SceneTable::kEnvironmentCount)
    platform::DebugLog::warning("SelectedEnvironment " + std::to_string(environment) +
                                " has no chapter: Chapter_1 loads");
  engine().loadScene(chapterSceneOf(environment));
}

// The reward goes onto the wallet as it stands when the video ends: coins earned or spent while it
// played are kept.
void MainMenuController::OnWatchVideoBtnClick() {
  OnButtonClickSound();
  // The callback captures nothing and receives the controller as its argument. It pays the 100
  // coins first, then shows the reward panel, which AwardPanelFalse takes down 2.5 seconds later.
  showRewardedVideo(*this, PlaceholderName::MainMenuRewarded, [](MainMenuController& menuScreen) {
    GameConfiguration::addTotalCash(kVideoCoins);
    menu::setActive(menuScreen.RewardPanel, true);
    menuScreen.invoke("AwardPanelFalse", kRewardPanelSeconds);
  });
}

void MainMenuController::AwardPanelFalse() {
  menu::setActive(RewardPanel, false);
}

// Without a live top bar this only writes the log line.
void MainMenuController::TopBarBtnsStatus(bool state) {
  if (TopBarGameplay* bar = TopBarGameplay::Instance()) {
    bar->MoreGameBtnStatus(state);
    bar->SettingBtnStatus(state);
    bar->WatchVideoBtnStatus(state);
  }
  platform::DebugLog::info("OnDisable");
}

void MainMenuController::OnButtonClickSound() {
  menu::clickSound();
}

// Works on the audio source of the object named Main Camera; with no such object or source nothing
// happens. Any nonzero setting plays it, while 0 or a missing key stops it.
void MainMenuController::CheckForMusic() {
  platform::GameObject* camera = engine().findObject("Main Camera");
  platform::AudioSource* source = camera ? camera->getComponent<platform::AudioSource>() : nullptr;
  if (!source) return;
  if (GameConfiguration::GetIntegerKeyValue(GameConfiguration::MusicKey, 0) != 0)
    source->Play();
  else
    source->Stop();
}

void MainMenuController::HideIcon() {
  CrossPromoIcons::HideIcons();
}
