#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/Widgets.h"

/// The level list: six environments as tabs over one row of level buttons. Environments open one
/// after another as the open levels of all environments add up; a video opens an environment or one
/// more level of the shown one. The choice goes to the profile for the chapter scene.
class NewLevelSelection : public platform::Component {
  SF_COMPONENT(NewLevelSelection)

 public:
  static constexpr double kRewardPanelSeconds = 2.5;

  /// Open levels, summed over every environment, that open environment N (entry 0 unused).
  std::vector<int> levelsToPlayToUnlockNewEnvironment;
  std::vector<platform::Ref<platform::GameObject>> LevelButtons;
  std::vector<platform::Ref<platform::Image>> lockedImage;
  std::vector<platform::Ref<platform::GameObject>> LevelGlows;
  std::vector<platform::Ref<platform::Text>> levelsText;
  std::vector<platform::Ref<platform::GameObject>> envirnSelectedImage;
  std::vector<platform::Sprite> MapLevelBoxes;
  std::vector<std::string> EnvironmentTexts;
  platform::Ref<platform::Text> EnvironmentInfo;
  platform::Ref<platform::GameObject> NextButton;
  platform::Ref<platform::GameObject> GunSelection;
  platform::Ref<platform::GameObject> RewardPanel;
  /// The unlock-by-video button, shown only while the shown environment is locked.
  platform::Ref<platform::GameObject> unlockVideoButton;
  int currentEnvironment = 0;
  int Completed_Level = 0;
  int totalPlayedLevels = 0;

  static void reflect(platform::TypeBuilder<NewLevelSelection>& type);

  /// The caption of level button `level` (0-based) of environment `environment`: "1-1", "3-2"...
  static std::string levelCaption(int environment, int level);
  /// Whether environment N (1 to 5) has earned its one-time unlock with `totalOpenLevels`.
  static bool unlockEarned(const std::vector<int>& thresholds, int environment, int totalOpenLevels);

  void SetCurrentEnvironment(int environment);
  void LevelClicked(int level);
  void GoToMenu();
  void GoToGunSelection();
  void WatchVideoToUnlockMode();
  void OnWatchVideoBtnClickLevelUnlock();
  void SetCallAfterWatchVideo(int environment);
  void AwardPanelFalse();
  void DisableLevels();
  void SetLevelsText(int environment);
  void EnvironmentSelectedImage(int environment);

  void onEnable() override;
  void start() override;
  void update() override;

 private:
  void showOpenLevels();
  static void unlockEnvironment(int environment);
  void openButtonsBelow(int count, bool drawLocks);
  void setButtonOpen(std::size_t index, bool open);
  platform::Button* buttonAt(std::size_t index) const;
  int buttonCount() const { return static_cast<int>(LevelButtons.size()); }
};
