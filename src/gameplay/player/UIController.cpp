/*
 * Shows and hides the template level's HUD and reports the player's progress through signals.
 * start wires the buttons, hides the controls and listens to the kit's hits; StartHidingScene
 * later fades the screen, and HideCutscene brings the controls up and emits cutSceneOver. The
 * panels share the engine's time scale: opening the objective, pause, complete or failed panel
 * stops it, and within this class OnOkBtnCick alone sets it back to 1.
 */
#include "gameplay/player/UIController.h"

#include <algorithm>

#include "gameplay/level/MyNPCWaveManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kit/KitNpc.h"
#include "platform/kit/KitRefs.h"
#include "platform/kit/KitWeaponInventory.h"
#include "platform/kit/ShooterKit.h"
#include "platform/log/DebugLog.h"
#include "platform/time/Time.h"
#include "sdk/Guarded.h"

platform::Ref<UIController> UIController::instance_;

namespace {

using guarded::setActive;

}  // namespace

// hideHeadshotTxt and HideCutscene are also passed as strings to invoke, so a rename has to change
// both places.
void UIController::reflect(platform::TypeBuilder<UIController>& type) {
  type.field("playerControlsObj", &UIController::playerControlsObj)
      .field("gamePlayUIObj", &UIController::gamePlayUIObj)
      .field("pauseBtn", &UIController::pauseBtn)
      .field("changeViewBtn", &UIController::changeViewBtn)
      .field("cameraControl", &UIController::cameraControl)
      .field("headshotTxt", &UIController::headshotTxt)
      .field("TimePanel", &UIController::TimePanel)
      .field("timeTxt", &UIController::timeTxt)
      .field("EnemyCountObj", &UIController::EnemyCountObj)
      .field("enemyCountTxt", &UIController::enemyCountTxt)
      .field("LevelCompletePanel", &UIController::LevelCompletePanel)
      .field("LevelFailedPanel", &UIController::LevelFailedPanel)
      .field("PausePanel", &UIController::PausePanel)
      .field("ObjectivePanel", &UIController::ObjectivePanel)
      .field("ObjectivesTxt", &UIController::ObjectivesTxt)
      .field("OkBtn", &UIController::OkBtn)
      .field("LoadingPanel", &UIController::LoadingPanel)
      .field("FaderImg", &UIController::FaderImg)
      .operation("ShowPlayerCOntrols", &UIController::ShowPlayerCOntrols)
      .operation("SHowEnemyCountObj", &UIController::SHowEnemyCountObj)
      .operation("EnemyCountUpdate", &UIController::EnemyCountUpdate)
      .operation("ShowHeadshotTxt", &UIController::ShowHeadshotTxt)
      .operation("hideHeadshotTxt", &UIController::hideHeadshotTxt)
      .operation("ShowLevelCompletePanel", &UIController::ShowLevelCompletePanel)
      .operation("ShowLevelFailedPanel", &UIController::ShowLevelFailedPanel)
      .operation("ShowPausePanel", &UIController::ShowPausePanel)
      .operation("ShowObjectivePanel", &UIController::ShowObjectivePanel)
      .operation("OnOkBtnCick", &UIController::OnOkBtnCick)
      .operation("OnChangeViewClick", &UIController::OnChangeViewClick)
      .operation("SelectWeapon", &UIController::SelectWeapon)
      .operation("StartHidingScene", &UIController::StartHidingScene)
      .operation("HideCutscene", &UIController::HideCutscene)
      .operation("FadeIn", &UIController::FadeIn)
      .operation("FadeOut", &UIController::FadeOut);
}

UIController* UIController::instance() {
  return instance_.live();
}

// The instance is taken on creation, so the game controller's start finds the HUD whatever the order.
void UIController::awake() {
  instance_ = std::static_pointer_cast<UIController>(shared_from_this());
}

void UIController::start() {
  instance_ = std::static_pointer_cast<UIController>(shared_from_this());
  // Keeps a second start from adding the listeners again, which would run a button's method twice
  // per click.
  if (!wired_) {
    wired_ = true;
    wire(pauseBtn, &UIController::ShowPausePanel);
    wire(OkBtn, &UIController::OnOkBtnCick);
    wire(changeViewBtn, &UIController::OnChangeViewClick);
  }
  setActive(LoadingPanel, false);
  if (!cameraControl) cameraControl = platform::kit::refTo(engine().findFirst<platform::kit::KitCamera>());
  // Hidden until HideCutscene shows them; with playerControlsObj set, playerHasControl stays false
  // until then.
  ShowPlayerCOntrols(false);
  // The kit tells of head hits; a head hit on a living enemy is one headshot.
  platform::Ref<UIController> self = instance_;
  hitSubscription_ = engine().service<platform::kit::ShooterKit>().events().hit.subscribe(
      [self](const platform::kit::KitHit& hit) {
        UIController* hud = self.get();
        // Health before the hit decides: a head hit at 20 points counts, a further one on a body
        // already at 0 does not.
        if (!hud || !hit.headshot || !hit.target || hit.hitPointsBefore <= 0.0f) return;
        auto* npc = hit.target->getComponent<platform::kit::KitNpc>();
        // Companions are left out, and so are targets that are not kit NPCs.
        if (npc && npc->faction != MyNPCWaveManager::kCompanionFaction) hud->ShowHeadshotTxt();
      });
}

void UIController::onDestroy() {
  // 0 means there is no subscription to end, as when the HUD is destroyed before it starts.
  if (hitSubscription_ != 0)
    engine().service<platform::kit::ShooterKit>().events().hit.unsubscribe(hitSubscription_);
}

// A button missing from the scene is skipped, so a HUD may leave out any of them.
void UIController::wire(const platform::Ref<platform::Button>& button, void (UIController::*op)()) {
  if (!button) return;
  platform::Ref<UIController> self = std::static_pointer_cast<UIController>(shared_from_this());
  button->onClick.addListener(*this, [self, op]() {
    if (UIController* hud = self.get()) (hud->*op)();
  });
}

void UIController::ShowPlayerCOntrols(bool val) {
  setActive(playerControlsObj, val);
  setActive(gamePlayUIObj, val);
}

void UIController::SHowEnemyCountObj(bool val) {
  setActive(EnemyCountObj, val);
}

void UIController::EnemyCountUpdate(int count) {
  guarded::setText(enemyCountTxt, std::to_string(count));
}

// The objective freezes the level until it is accepted (OK brings the time back).
void UIController::ShowObjectivePanel(std::string data) {
  engine().time().setTimeScale(0.0f);
  setActive(ObjectivePanel, true);
  guarded::setText(ObjectivesTxt, data);
}

void UIController::ShowHeadshotTxt() {
  headshot.emit();
  setActive(headshotTxt, true);
  invoke("hideHeadshotTxt", kHeadshotSeconds);
}

void UIController::hideHeadshotTxt() {
  setActive(headshotTxt, false);
}

// The clock is stopped and the panel is up before the interstitial is asked for, so the level does
// not run on behind it; the two result panels keep the same order.
void UIController::ShowPausePanel() {
  guarded::clickSound();
  engine().time().setTimeScale(0.0f);
  setActive(PausePanel, true);
  platform::DebugLog::error("UICONTROLLER: LevelPause");
  guarded::showInterstitial(PlaceholderName::PauseBtn);
}

void UIController::ShowLevelCompletePanel() {
  engine().time().setTimeScale(0.0f);
  guarded::playSound("LevelCOmplete");
  setActive(LevelCompletePanel, true);
  platform::DebugLog::error("UICONTROLLER: LevelComplete");
  guarded::showInterstitial(PlaceholderName::GamePlayComplete);
}

void UIController::ShowLevelFailedPanel() {
  engine().time().setTimeScale(0.0f);
  guarded::playSound("Failed");
  setActive(LevelFailedPanel, true);
  platform::DebugLog::error("UICONTROLLER: Levelfail");
  guarded::showInterstitial(PlaceholderName::GamePlayFail);
}

void UIController::OnOkBtnCick() {
  guarded::clickSound();
  // Listeners run while the panel is still up; a time scale they set is overwritten by the next
  // line.
  objectiveAccepted.emit(*this);
  engine().time().setTimeScale(1.0f);
  setActive(ObjectivePanel, false);
}

void UIController::OnChangeViewClick() {
  if (cameraControl) cameraControl->thirdPerson = !cameraControl->thirdPerson;
}

void UIController::SelectWeapon() {
  if (auto* weapons = engine().findFirst<platform::kit::KitWeaponInventory>())
    weapons->SelectWeapon(kViewWeapon);
}

void UIController::StartHidingScene() {
  FadeIn();
  // Runs on its own timer beside the fade: the controls come up after kHideCutSceneSeconds,
  // whether or not the fade has finished.
  invoke("HideCutscene", kHideCutSceneSeconds);
}

void UIController::HideCutscene() {
  // Controls first, so listeners of cutSceneOver find them switched on.
  ShowPlayerCOntrols(true);
  cutSceneOver.emit();
}

void UIController::FadeIn() {
  startRoutine(fadeIn());
}

void UIController::FadeOut() {
  startRoutine(fadeOut());
}

void UIController::setFaderAlpha(float alpha) {
  if (FaderImg) FaderImg->color.a = alpha;
}

platform::Routine UIController::fadeIn() {
  if (FaderImg && !FaderImg->gameObject().activeSelf()) FaderImg->gameObject().setActive(true);
  for (double t = 0.0; t < 2.0;) {
    co_await platform::WaitSeconds(kFadeStepSeconds);
    t += engine().time().deltaTime();
    const float alpha = std::clamp(static_cast<float>(t * 0.5), 0.0f, 1.0f);
    setFaderAlpha(alpha);
    if (alpha >= 1.0f) {
      FadeOut();
      co_return;
    }
  }
}

// The reverse of fadeIn: alpha is 0.75 at t 0.5 and 0 at t 2. It does not activate the image, so
// called on its own it needs the image already shown.
platform::Routine UIController::fadeOut() {
  for (double t = 0.0; t < 2.0;) {
    co_await platform::WaitSeconds(kFadeStepSeconds);
    t += engine().time().deltaTime();
    const float alpha = std::clamp(static_cast<float>(1.0 - t * 0.5), 0.0f, 1.0f);
    setFaderAlpha(alpha);
    if (alpha <= 0.0f) {
      setActive(FaderImg, false);
      // Ends the component's other routines too, so a second fade still running cannot go on
      // changing the alpha.
      stopAllRoutines();
      co_return;
    }
  }
}
