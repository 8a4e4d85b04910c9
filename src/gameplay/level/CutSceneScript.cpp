/*
 * Decides at scene start whether the intro plays or the game begins at once, and makes the switch
 * to play. Both paths end in OnGamePlay, which brings up the play objects and then raises
 * introEnded, so listeners get the same notice with or without an intro.
 */
#include "gameplay/level/CutSceneScript.h"

#include "gameplay/SceneInstance.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/log/DebugLog.h"
#include "profile/GameConfiguration.h"
#include "profile/ProfileKeys.h"
#include "sdk/Guarded.h"

platform::Ref<CutSceneScript> CutSceneScript::instance_;

namespace {

using guarded::setActive;

}  // namespace

void CutSceneScript::reflect(platform::TypeBuilder<CutSceneScript>& type) {
  type.field("CutSceneObject", &CutSceneScript::CutSceneObject)
      .field("GamePlayUI", &CutSceneScript::GamePlayUI)
      .field("Camera1OfLevels", &CutSceneScript::Camera1OfLevels)
      .field("Camera2OfLevels", &CutSceneScript::Camera2OfLevels)
      .field("FadeImage", &CutSceneScript::FadeImage)
      .field("FadeImage2", &CutSceneScript::FadeImage2)
      .field("SelectedLevel", &CutSceneScript::SelectedLevel)
      .field("FireButton", &CutSceneScript::FireButton)
      .field("LevelAssetGroup", &CutSceneScript::LevelAssetGroup)
      .field("OnCutscene", &CutSceneScript::OnCutscene)
      .field("BankCutscene", &CutSceneScript::BankCutscene)
      .field("CutTime", &CutSceneScript::CutTime)
      .operation("OnGamePlay", &CutSceneScript::OnGamePlay)
      .operation("OnSecondCamera", &CutSceneScript::OnSecondCamera);
}

CutSceneScript* CutSceneScript::instance() {
  return instance_.live();
}

void CutSceneScript::start() {
  // A copy that loses the slot stops here, before it can start a second intro or raise introEnded
  // again.
  if (!claimSceneInstance(instance_, *this)) return;
  SelectedLevel = GameConfiguration::GetIntegerKeyValue(ProfileKeys::currentLevelKey(), 0);
  // The intro needs both the stored level 0 and the scene's OnCutscene switch; any other case goes
  // straight to play.
  if (SelectedLevel == 0 && OnCutscene) {
    playing_ = true;
    startRoutine(cutScene());
  } else {
    OnGamePlay();
  }
}

platform::Routine CutSceneScript::cutScene() {
  setActive(BankCutscene, true);
  co_await platform::WaitSeconds(CutTime);
  setActive(BankCutscene, false);
  // Cleared before OnGamePlay, because introEnded is raised inside it and a listener that asks
  // playing() must already get false.
  playing_ = false;
  OnGamePlay();
  platform::DebugLog::info("CutSceneDone!");
}

void CutSceneScript::OnGamePlay() {
  setActive(CutSceneObject, false);
  setActive(GamePlayUI, true);
  setActive(FadeImage2, true);
  if (FireButton) FireButton->transform().setLocalScale({1.0f, 1.0f, 1.0f});
  setActive(LevelAssetGroup, true);
  // Raised last, so listeners find the interface and the level's objects already switched on.
  introEnded.emit();
}

void CutSceneScript::OnSecondCamera() {
  const auto level = static_cast<std::size_t>(SelectedLevel);
  // Both lists must cover the level before either camera is touched; otherwise the first could go
  // off with no second one to replace it.
  if (SelectedLevel < 0 || level >= Camera1OfLevels.size() || level >= Camera2OfLevels.size()) return;
  setActive(Camera1OfLevels[level], false);
  setActive(Camera2OfLevels[level], true);
  setActive(FadeImage, true);
}
