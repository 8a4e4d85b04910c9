#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Signal.h"

/// The intro cut scene before an environment's first level, then the switch to play: the gameplay
/// interface, the fire button and the level's own objects come up.
class CutSceneScript : public platform::Component {
  SF_COMPONENT(CutSceneScript)

 public:
  platform::Ref<platform::GameObject> CutSceneObject;
  platform::Ref<platform::GameObject> GamePlayUI;
  std::vector<platform::Ref<platform::GameObject>> Camera1OfLevels;
  std::vector<platform::Ref<platform::GameObject>> Camera2OfLevels;
  platform::Ref<platform::GameObject> FadeImage, FadeImage2;
  int SelectedLevel = 0;
  platform::Ref<platform::GameObject> FireButton;
  platform::Ref<platform::GameObject> LevelAssetGroup;
  bool OnCutscene = false;
  platform::Ref<platform::GameObject> BankCutscene;
  float CutTime = 5.0f;
  /// Raised when play begins after the intro: the waves may then hand the player the controls.
  static inline platform::Signal<> introEnded;
  static void reflect(platform::TypeBuilder<CutSceneScript>& type);

  static CutSceneScript* instance();

  void start() override;
  /// True while the intro cut scene is on (before play begins).
  bool playing() const { return playing_; }
  void OnGamePlay();
  void OnSecondCamera();

 private:
  platform::Routine cutScene();
  static platform::Ref<CutSceneScript> instance_;
  bool playing_ = false;
};
