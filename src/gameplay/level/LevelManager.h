#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

/// The menu's linear list of template levels: one button per level (its label is child 0, its
/// selection marker child 1), open up to "CompletedLevels", the chosen one stored in "SelectedLevel";
/// a rewarded video opens one more.
class LevelManager : public platform::Component {
  SF_COMPONENT(LevelManager)

 public:
  std::vector<platform::Ref<platform::GameObject>> Levels;
  platform::Ref<platform::Button> backBtn, selectBtn, unlockLevelBtn;
  platform::Sprite LockedImage, UnlockedImage;
  platform::Ref<platform::Text> CashTxt;
  int currLevelsCompleted = 0;
  static void reflect(platform::TypeBuilder<LevelManager>& type);

  static LevelManager* instance();

  void awake() override;
  void start() override;

  void Initialize();
  void UnlockCompletedLevels();
  void LevelClicked(int val);
  void OnSelectBtnCLick();
  void OnBackBtnCLick();
  void UnlockNextLevel();

 private:
  void wire(const platform::Ref<platform::Button>& button, void (LevelManager::*op)());
  void showMarker(int index);

  static platform::Ref<LevelManager> instance_;
};
