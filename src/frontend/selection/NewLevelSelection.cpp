/*
 * Shows the levels of one environment at a time and opens new ones. Each environment has a count
 * in the profile under completeLevelKey: that many level buttons are open, and 0 means the
 * environment is locked. SetCurrentEnvironment does the main work: it stores the choice, adds up
 * the counts, unlocks the environment if enough levels are open, then redraws the buttons.
 * Rewarded videos raise the same counts, and update reads them each frame, so buttons open without
 * a full redraw. LevelClicked stores the level and the campaign mode before the weapon screen
 * opens.
 */
#include "frontend/selection/NewLevelSelection.h"

#include <algorithm>

#include "frontend/RewardedVideo.h"
#include "frontend/menu/CrossPromoIcons.h"
#include "frontend/menu/MainMenuController.h"
#include "frontend/menu/MenuServices.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/log/DebugLog.h"
#include "profile/Counts.h"
#include "profile/GameConfiguration.h"
#include "profile/PlayMode.h"
#include "profile/ProfileKeys.h"

namespace {

int readInt(const std::string& key) {
  return GameConfiguration::GetIntegerKeyValue(key, 0);
}

void writeInt(const std::string& key, int value) {
  GameConfiguration::SetIntegerKeyValue(key, value);
}

const std::string kSelectedEnvironment(ProfileKeys::kSelectedEnvironment);

// A count that was never written reads as 0, so an untouched environment is locked.
bool environmentLocked(int environment) {
  return readInt(ProfileKeys::completeLevelKey(environment)) == 0;
}

}  // namespace

void NewLevelSelection::reflect(platform::TypeBuilder<NewLevelSelection>& type) {
  type.field("levelsToPlayToUnlockNewEnvironment", &NewLevelSelection::levelsToPlayToUnlockNewEnvironment)
      .field("LevelButtons", &NewLevelSelection::LevelButtons)
      .field("lockedImage", &NewLevelSelection::lockedImage)
      .field("LevelGlows", &NewLevelSelection::LevelGlows)
      .field("levelsText", &NewLevelSelection::levelsText)
      .field("envirnSelectedImage", &NewLevelSelection::envirnSelectedImage)
      .field("MapLevelBoxes", &NewLevelSelection::MapLevelBoxes)
      .field("EnvironmentTexts", &NewLevelSelection::EnvironmentTexts)
      .field("EnvironmentInfo", &NewLevelSelection::EnvironmentInfo)
      .field("NextButton", &NewLevelSelection::NextButton)
      .field("GunSelection", &NewLevelSelection::GunSelection)
      .field("RewardPanel", &NewLevelSelection::RewardPanel)
      .field("unlockVideoButton", &NewLevelSelection::unlockVideoButton)
      .field("currentEnvironment", &NewLevelSelection::currentEnvironment)
      .field("Completed_Level", &NewLevelSelection::Completed_Level)
      .field("totalPlayedLevels", &NewLevelSelection::totalPlayedLevels)
      .operation("SetCurrentEnvironment", &NewLevelSelection::SetCurrentEnvironment)
      .operation("LevelClicked", &NewLevelSelection::LevelClicked)
      .operation("GoToMenu", &NewLevelSelection::GoToMenu)
      .operation("GoToGunSelection", &NewLevelSelection::GoToGunSelection)
      .operation("WatchVideoToUnlockMode", &NewLevelSelection::WatchVideoToUnlockMode)
      .operation("OnWatchVideoBtnClickLevelUnlock", &NewLevelSelection::OnWatchVideoBtnClickLevelUnlock)
      .operation("SetCallAfterWatchVideo", &NewLevelSelection::SetCallAfterWatchVideo)
      .operation("AwardPanelFalse", &NewLevelSelection::AwardPanelFalse)
      .operation("DisableLevels", &NewLevelSelection::DisableLevels)
      .operation("SetLevelsText", &NewLevelSelection::SetLevelsText)
      .operation("EnvironmentSelectedImage", &NewLevelSelection::EnvironmentSelectedImage);
}

// Both parts are shown from 1: environment 1 with level 4 reads "2-5".
std::string NewLevelSelection::levelCaption(int environment, int level) {
  return std::to_string(environment + 1) + "-" + std::to_string(level + 1);
}

// With thresholds 0, 5 and 12, environment 2 is earned at 12 open levels but not at 11.
// Environment 0 and those past the list are never earned this way.
bool NewLevelSelection::unlockEarned(const std::vector<int>& thresholds, int environment,
                                     int totalOpenLevels) {
  if (environment <= 0 || environment >= static_cast<int>(thresholds.size())) return false;
  return totalOpenLevels >= thresholds[static_cast<std::size_t>(environment)];
}

void NewLevelSelection::onEnable() {
  MainMenuController::setScreenFlags(0, 0, 0);
  showOpenLevels();
}

void NewLevelSelection::start() {
  // The block runs while the environment held in currentEnvironment has not been marked as
  // handled. It marks that one, then moves to the environment stored in the profile and makes sure
  // it has a level open. showOpenLevels afterwards stores currentEnvironment as the selection
  // again.
  if (readInt(ProfileKeys::onceEnvironmentKey(currentEnvironment)) == 0) {
    writeInt(ProfileKeys::unlockedEnvironmentKey(currentEnvironment), 1);
    writeInt(ProfileKeys::onceEnvironmentKey(currentEnvironment), 1);
    currentEnvironment = readInt(kSelectedEnvironment);
    unlockEnvironment(currentEnvironment);
    writeInt(kSelectedEnvironment, 0);
  }
  showOpenLevels();
}

// Closes the buttons first, then opens as many as the count allows, and leaves the rest to
// SetCurrentEnvironment, which comes last because it may unlock the environment and redraws from
// the fresh count.
void NewLevelSelection::showOpenLevels() {
  DisableLevels();
  Completed_Level = readInt(ProfileKeys::completeLevelKey(currentEnvironment));
  // The clamp comes before the cast: a negative count would turn into a huge size_t, and a count
  // of 12 with 10 buttons opens 10.
  const auto open = static_cast<std::size_t>(std::clamp(Completed_Level, 0, buttonCount()));
  for (std::size_t i = 0; i < open; ++i) {
    if (platform::Button* button = buttonAt(i)) button->interactable = true;
    if (i < lockedImage.size()) menu::setActive(lockedImage[i], false);
  }
  platform::DebugLog::info("DunmirLevels" + std::to_string(Completed_Level));
  SetLevelsText(currentEnvironment);
  EnvironmentSelectedImage(currentEnvironment);
  SetCurrentEnvironment(currentEnvironment);
}

void NewLevelSelection::update() {
  // While the weapon screen is open the back key belongs to it, since that screen handles the key
  // in its own update; acting here too would go back two steps at once.
  if (engine().input().backKeyDown() && gameObject().activeInHierarchy()) {
    MainMenuController* controller = MainMenuController::Instance();
    if (!controller || !menu::isActive(controller->ItemSelectionPanel)) GoToMenu();
  }
  // Picks up a count that has grown since the last frame. This makes buttons usable but never
  // closes one and leaves the lock images as they are.
  openButtonsBelow(readInt(ProfileKeys::completeLevelKey(currentEnvironment)), false);
  menu::setActive(unlockVideoButton, environmentLocked(currentEnvironment));
}

// Every road that opens an environment comes here: it is marked, so the one-time unlock by progress
// never comes later to set its count back, and a count already above 1 is kept.
void NewLevelSelection::unlockEnvironment(int environment) {
  writeInt(ProfileKeys::unlockedEnvironmentKey(environment), 1);
  writeInt(ProfileKeys::onceEnvironmentKey(environment), 1);
  const std::string count = ProfileKeys::completeLevelKey(environment);
  // A count of 0 becomes 1, while a count of 4 stays 4.
  writeInt(count, std::max(readInt(count), 1));
}

// With drawLocks the glow and lock images change along with the button; without it just the button
// becomes usable. Buttons at or above count are not touched, so a caller that needs them closed
// has to do that first.
void NewLevelSelection::openButtonsBelow(int count, bool drawLocks) {
  const auto open = static_cast<std::size_t>(std::clamp(count, 0, buttonCount()));
  for (std::size_t i = 0; i < open; ++i) {
    if (drawLocks)
      setButtonOpen(i, true);
    else if (platform::Button* button = buttonAt(i))
      button->interactable = true;
  }
}

// Gives null for an index past the end, an empty slot or an object without a Button, so callers
// test just the result.
platform::Button* NewLevelSelection::buttonAt(std::size_t index) const {
  platform::GameObject* object = index < LevelButtons.size() ? LevelButtons[index].get() : nullptr;
  return object ? object->getComponent<platform::Button>() : nullptr;
}

// Each list is checked against its own size, so a level may lack a glow or a lock image.
void NewLevelSelection::setButtonOpen(std::size_t index, bool open) {
  if (platform::Button* button = buttonAt(index)) button->interactable = open;
  if (index < LevelGlows.size()) menu::setActive(LevelGlows[index], open);
  if (index < lockedImage.size()) menu::setActive(lockedImage[index], !open);
}

void NewLevelSelection::DisableLevels() {
  for (std::size_t i = 0; i < LevelButtons.size(); ++i) {
    if (platform::Button* button = buttonAt(i)) button->interactable = false;
  }
}

void NewLevelSelection::SetLevelsText(int environment) {
  for (std::size_t i = 0; i < levelsText.size(); ++i) {
    if (platform::Text* label = levelsText[i].get())
      label->text = levelCaption(environment, static_cast<int>(i));
  }
}

void NewLevelSelection::EnvironmentSelectedImage(int environment) {
  for (const auto& highlight : envirnSelectedImage) menu::setActive(highlight, false);
  if (environment >= 0 && environment < static_cast<int>(envirnSelectedImage.size()))
    menu::setActive(envirnSelectedImage[static_cast<std::size_t>(environment)], true);
}

void NewLevelSelection::SetCurrentEnvironment(int environment) {
  menu::clickSound();
  writeInt(kSelectedEnvironment, environment);
  currentEnvironment = readInt(kSelectedEnvironment);
  platform::DebugLog::info("Selected Environment :  " + std::to_string(environment));
  SetLevelsText(currentEnvironment);
  menu::setActive(NextButton, false);
  // The total is rebuilt from the profile at each call, over as many environments as there are
  // thresholds. Negative counts add nothing: 3, 2 and 0 give 5, which meets a threshold of 5.
  totalPlayedLevels = 0;
  for (std::size_t i = 0; i < levelsToPlayToUnlockNewEnvironment.size(); ++i)
    totalPlayedLevels = counts::add(totalPlayedLevels,
                                    std::max(0, readInt(ProfileKeys::completeLevelKey(static_cast<int>(i)))));
  // The once mark limits the unlock by progress to a single time per environment.
  if (unlockEarned(levelsToPlayToUnlockNewEnvironment, environment, totalPlayedLevels) &&
      readInt(ProfileKeys::onceEnvironmentKey(environment)) == 0)
    unlockEnvironment(environment);
  // The first chapter's first level is always playable, whatever an old or edited profile says.
  if (environment == 0 && readInt(ProfileKeys::completeLevelKey(0)) <= 0)
    writeInt(ProfileKeys::completeLevelKey(0), 1);
  // Everything is closed before the open ones are drawn, because the previous environment may have
  // had more levels open. The count is read after the unlock above, so an environment earned just
  // now shows its first level.
  for (std::size_t i = 0; i < LevelButtons.size(); ++i) setButtonOpen(i, false);
  openButtonsBelow(readInt(ProfileKeys::completeLevelKey(environment)), true);
  EnvironmentSelectedImage(currentEnvironment);
  // A negative environment becomes a huge index here and fails both size checks below.
  const auto shown = static_cast<std::size_t>(currentEnvironment);
  if (EnvironmentInfo && shown < EnvironmentTexts.size()) EnvironmentInfo->text = EnvironmentTexts[shown];
  // Without a sprite for this environment the buttons keep the one they have.
  if (shown >= MapLevelBoxes.size()) return;
  for (const auto& object : LevelButtons) {
    if (auto* image = object ? object->getComponent<platform::Image>() : nullptr)
      image->sprite = MapLevelBoxes[shown];
  }
}

void NewLevelSelection::LevelClicked(int level) {
  // The level is stored under its environment's own key, so each environment remembers its last
  // pick.
  writeInt(ProfileKeys::levelNumKey(currentEnvironment), level);
  // A level picked from this list is a campaign level. Start reaches the list without the mode panel,
  // and a level played with no mode stored has neither a failed panel nor a moving counter.
  GameConfiguration::SetStringKeyValue(std::string(ProfileKeys::kInfiniteMode),
                                       std::string(kInfiniteModeCampaign));
  menu::clickSound();
  platform::DebugLog::info("Current Environment: " + std::to_string(currentEnvironment) +
                           "   Current Level: " + std::to_string(level));
  GoToGunSelection();
  // These are the flags the weapon screen sets for itself when enabled; set after the panel opens,
  // they are the ones that stay.
  MainMenuController::setScreenFlags(0, 1, 0);
}

void NewLevelSelection::GoToGunSelection() {
  menu::showInterstitial(PlaceholderName::LvlSelectNext);
  menu::setActive(GunSelection, true);
  menu::clickSound();
}

// The main menu and its top bar need the controller, but this panel closes and the flags change
// even without one.
void NewLevelSelection::GoToMenu() {
  MainMenuController::setScreenFlags(1, 0, 0);
  if (MainMenuController* controller = MainMenuController::Instance()) {
    menu::setActive(controller->MainMenuPanel, true);
    controller->TopBarBtnsStatus(true);
    CrossPromoIcons::HideIcons();
    CrossPromoIcons::ShowIcons(ScreeName::MainMenu);
  }
  gameObject().setActive(false);
  menu::clickSound();
}

void NewLevelSelection::WatchVideoToUnlockMode() {
  showRewardedVideo(*this, PlaceholderName::LvlSelectionRewarded, [](NewLevelSelection& screen) {
    // The environment is read when the callback runs, not when the video was asked for.
    // Environment 0 is left out; SetCurrentEnvironment keeps its first level open anyway.
    if (screen.currentEnvironment >= 1 && screen.currentEnvironment <= 5)
      screen.SetCallAfterWatchVideo(screen.currentEnvironment);
  });
}

// No redraw happens here: update sees the raised count, enables the first button and hides the
// unlock button.
void NewLevelSelection::SetCallAfterWatchVideo(int environment) {
  unlockEnvironment(environment);
  writeInt(kSelectedEnvironment, environment);
  platform::DebugLog::info("Modes Unlock  : " +
                           std::to_string(readInt(ProfileKeys::unlockedEnvironmentKey(environment))));
}

void NewLevelSelection::OnWatchVideoBtnClickLevelUnlock() {
  showRewardedVideo(*this, PlaceholderName::LvlSelectionRewarded, [](NewLevelSelection& screen) {
    platform::DebugLog::info("test0 : Rewarded Video Successful");
    const std::string key = ProfileKeys::completeLevelKey(screen.currentEnvironment);
    // Has to be read before the count goes up, because a count of 1 no longer looks locked. From 0
    // the count becomes 1 and the environment is marked as unlocked; from 3 it becomes 4 and the
    // fourth button opens.
    const bool opensEnvironment = environmentLocked(screen.currentEnvironment);
    writeInt(key, counts::addToStock(readInt(key), 1));
    if (opensEnvironment) unlockEnvironment(screen.currentEnvironment);
    menu::setActive(screen.RewardPanel, true);
    // The panel is closed by name after the delay, so this string has to match the operation
    // registered in reflect.
    screen.invoke("AwardPanelFalse", kRewardPanelSeconds);
    screen.openButtonsBelow(readInt(key), false);
  });
}

void NewLevelSelection::AwardPanelFalse() {
  menu::setActive(RewardPanel, false);
}
