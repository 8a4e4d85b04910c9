/*
 * Paints a list of level buttons as open or locked, marks one of them as selected and keeps that
 * choice in the stored profile values. On waking, the object publishes itself and hooks up its
 * three control buttons; on start, Initialize reads the stored progress and passes on to
 * UnlockCompletedLevels, which corrects the number and does the final painting. Clicks on levels
 * are then checked against that corrected number. A rewarded video raises the stored progress and
 * runs the same refresh again, so the screen follows the profile.
 */
#include "gameplay/level/LevelManager.h"

#include "frontend/RewardedVideo.h"
#include "frontend/menu/MainMenuController.h"
#include "platform/core/GameObject.h"
#include "platform/log/DebugLog.h"
#include "profile/Counts.h"
#include "profile/GameConfiguration.h"
#include "sdk/Guarded.h"

platform::Ref<LevelManager> LevelManager::instance_;

namespace {

void clickSound() {
  if (MainMenuController* menu = MainMenuController::Instance()) menu->OnButtonClickSound();
}

// Gives null for an unset button or one with too few children, so callers can look for the label
// (0) or the marker (1) without checking the button first.
platform::GameObject* childOf(const platform::Ref<platform::GameObject>& button, std::size_t index) {
  if (!button || button->children().size() <= index) return nullptr;
  return button->children()[index].get();
}

}  // namespace

void LevelManager::reflect(platform::TypeBuilder<LevelManager>& type) {
  type.field("Levels", &LevelManager::Levels)
      .field("backBtn", &LevelManager::backBtn)
      .field("selectBtn", &LevelManager::selectBtn)
      .field("unlockLevelBtn", &LevelManager::unlockLevelBtn)
      .field("LockedImage", &LevelManager::LockedImage)
      .field("UnlockedImage", &LevelManager::UnlockedImage)
      .field("CashTxt", &LevelManager::CashTxt)
      .field("currLevelsCompleted", &LevelManager::currLevelsCompleted)
      .operation("Initialize", &LevelManager::Initialize)
      .operation("UnlockCompletedLevels", &LevelManager::UnlockCompletedLevels)
      .operation("LevelClicked", &LevelManager::LevelClicked)
      .operation("OnSelectBtnCLick", &LevelManager::OnSelectBtnCLick)
      .operation("OnBackBtnCLick", &LevelManager::OnBackBtnCLick)
      .operation("UnlockNextLevel", &LevelManager::UnlockNextLevel);
}

LevelManager* LevelManager::instance() {
  return instance_.live();
}

void LevelManager::awake() {
  // Must come before the wire calls, because wire copies instance_ into each listener.
  instance_ = std::static_pointer_cast<LevelManager>(shared_from_this());
  wire(backBtn, &LevelManager::OnBackBtnCLick);
  wire(selectBtn, &LevelManager::OnSelectBtnCLick);
  wire(unlockLevelBtn, &LevelManager::UnlockNextLevel);
}

// The listener looks the list up through its reference at click time and does nothing once the
// list is gone. An unset button is skipped.
void LevelManager::wire(const platform::Ref<platform::Button>& button, void (LevelManager::*op)()) {
  if (!button) return;
  platform::Ref<LevelManager> self = instance_;
  button->onClick.addListener(*this, [self, op]() {
    if (LevelManager* list = self.get()) (list->*op)();
  });
}

void LevelManager::start() {
  Initialize();
}

void LevelManager::Initialize() {
  currLevelsCompleted = GameConfiguration::GetIntegerKeyValue(GameConfiguration::CompletedLevelsKey, 0);
  platform::DebugLog::info("thse are completed levels sor far : " + std::to_string(currLevelsCompleted));
  GameConfiguration::SetIntegerKeyValue(GameConfiguration::SelectedLevelKey, currLevelsCompleted);
  guarded::setText(CashTxt, std::to_string(GameConfiguration::getTotalCash()));
  // Every button starts out locked and unmarked here; UnlockCompletedLevels then opens the first
  // ones.
  for (const auto& button : Levels) {
    if (auto* image = button ? button->getComponent<platform::Image>() : nullptr) image->sprite = LockedImage;
    if (platform::GameObject* marker = childOf(button, 1)) marker->setActive(false);
  }
  UnlockCompletedLevels();
}

void LevelManager::UnlockCompletedLevels() {
  // A new profile holds 0 completed levels, yet the first level has to be playable, so 0 counts as
  // 1.
  if (currLevelsCompleted == 0) currLevelsCompleted = 1;
  // More open levels than buttons (a profile from a longer list) marks the last button.
  const int count = static_cast<int>(Levels.size());
  if (currLevelsCompleted > count && count > 0) {
    platform::DebugLog::warning("LevelManager: " + std::to_string(currLevelsCompleted) + " open levels for " +
                                std::to_string(count) + " buttons");
    currLevelsCompleted = count;
  }
  // With 3 open levels, indexes 0 to 2 get the unlocked picture, index 3 onward the locked one,
  // and the labels read from 1.
  for (int i = 0; i < count; ++i) {
    const auto& button = Levels[static_cast<std::size_t>(i)];
    if (platform::GameObject* label = childOf(button, 0))
      if (auto* text = label->getComponent<platform::Text>()) text->text = std::to_string(i + 1);
    if (auto* image = button ? button->getComponent<platform::Image>() : nullptr)
      image->sprite = i < currLevelsCompleted ? UnlockedImage : LockedImage;
  }
  showMarker(currLevelsCompleted - 1);
  // Each refresh selects the highest open level, replacing an earlier click. This also overwrites
  // the raw number Initialize stored, which may be 0 or beyond the last button.
  GameConfiguration::SetIntegerKeyValue(GameConfiguration::SelectedLevelKey, currLevelsCompleted);
}

// Switches every marker, not just the chosen one, so at most one stays lit.
void LevelManager::showMarker(int index) {
  for (std::size_t i = 0; i < Levels.size(); ++i)
    if (platform::GameObject* marker = childOf(Levels[i], 1)) marker->setActive(static_cast<int>(i) == index);
}

// Levels are numbered from 1 while markers are indexed from 0: a click on level 3 stores 3 and
// lights marker 2. A locked or out-of-range number leaves the selection alone but still clicks.
void LevelManager::LevelClicked(int val) {
  if (val >= 1 && val <= currLevelsCompleted) {
    GameConfiguration::SetIntegerKeyValue(GameConfiguration::SelectedLevelKey, val);
    showMarker(val - 1);
  }
  clickSound();
}

void LevelManager::OnSelectBtnCLick() {
  MainMenuController* menu = MainMenuController::Instance();
  if (!menu) return;
  menu->OnButtonClickSound();
  menu->ShowItemSelectionPanel(true);
}

void LevelManager::OnBackBtnCLick() {
  MainMenuController* menu = MainMenuController::Instance();
  if (!menu) return;
  menu->OnButtonClickSound();
  menu->ShowLevelSelection(false);
  // The list is a panel of its own over the main page: closing it brings the main page back.
  gameObject().setActive(false);
  guarded::setActive(menu->MainMenuPanel, true);
}

void LevelManager::UnlockNextLevel() {
  clickSound();
  showRewardedVideo(*this, PlaceholderName::RewardedLocation1, [](LevelManager& list) {
    platform::DebugLog::info("test0 : Rewarded Video Successful");
    // Adds to the corrected number: a profile with 0 stored shows 1 open level, so the video
    // stores 2. Initialize then reads it back and repaints.
    GameConfiguration::SetIntegerKeyValue(GameConfiguration::CompletedLevelsKey,
                                          counts::add(list.currLevelsCompleted, 1));
    list.Initialize();
  });
}
