#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Signal.h"
#include "platform/kit/KitCamera.h"
#include "platform/ui/Widgets.h"

/// The template scene's HUD: player controls, pause and camera-view buttons, the objective panel and
/// its OK, the enemy count, the level clock, the headshot text, the result, pause and loading panels,
/// and the fade that covers the end of a level's cut scene.
class UIController : public platform::Component {
  SF_COMPONENT(UIController)

 public:
  static constexpr double kHeadshotSeconds = 1.2;
  static constexpr double kCutSceneSeconds = 5.0;
  static constexpr double kHideCutSceneSeconds = 2.0;
  static constexpr double kFadeStepSeconds = 0.01;
  static constexpr int kViewWeapon = 6;

  platform::Ref<platform::GameObject> playerControlsObj, gamePlayUIObj;
  platform::Ref<platform::Button> pauseBtn, changeViewBtn;
  platform::Ref<platform::kit::KitCamera> cameraControl;
  platform::Ref<platform::GameObject> headshotTxt;
  platform::Ref<platform::GameObject> TimePanel;
  platform::Ref<platform::Text> timeTxt;
  platform::Ref<platform::GameObject> EnemyCountObj;
  platform::Ref<platform::Text> enemyCountTxt;
  platform::Ref<platform::GameObject> LevelCompletePanel, LevelFailedPanel, PausePanel, ObjectivePanel;
  platform::Ref<platform::Text> ObjectivesTxt;
  platform::Ref<platform::Button> OkBtn;
  platform::Ref<platform::GameObject> LoadingPanel;
  platform::Ref<platform::Image> FaderImg;

  // The HUD knows neither the level nor the game; they listen here.
  /// Raised by the objective's OK before the time resumes: the level played begins (its cut scene,
  /// or its waves and the controls).
  static inline platform::Signal<UIController&> objectiveAccepted;
  /// Raised once the fade after a level's cut scene has given the controls back: the level hides
  /// its cut scene.
  static inline platform::Signal<> cutSceneOver;
  /// Raised for each headshot, before its text shows: the game counts it.
  static inline platform::Signal<> headshot;

  static void reflect(platform::TypeBuilder<UIController>& type);

  static UIController* instance();

  void awake() override;
  void start() override;
  void onDestroy() override;

  void ShowPlayerCOntrols(bool val);
  void SHowEnemyCountObj(bool val);
  void EnemyCountUpdate(int count);
  void ShowHeadshotTxt();
  void hideHeadshotTxt();
  void ShowLevelCompletePanel();
  void ShowLevelFailedPanel();
  void ShowPausePanel();
  void ShowObjectivePanel(std::string data);
  void OnOkBtnCick();
  void OnChangeViewClick();
  void SelectWeapon();
  void StartHidingScene();
  void HideCutscene();
  void FadeIn();
  void FadeOut();

 private:
  platform::Routine fadeIn();
  platform::Routine fadeOut();
  void setFaderAlpha(float alpha);
  void wire(const platform::Ref<platform::Button>& button, void (UIController::*op)());

  static platform::Ref<UIController> instance_;
  int hitSubscription_ = 0;
  bool wired_ = false;
};
