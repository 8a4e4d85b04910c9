/*
 * Answers the presses on an overlay panel and keeps its sound, music and smoothing controls in
 * step with the stored settings. start finds the look controller and wires the home, resume and
 * next buttons; each onEnable reloads the controls and shows the top bar, which onDisable hides
 * again. The home, replay, resume and next handlers put the time scale back to 1 before they load
 * a scene or close the panel. The switches store their new value and update their own label and
 * image.
 */
#include "gameplay/player/GamePlayPanel.h"

#include "frontend/menu/TopBarGameplay.h"
#include "gameplay/player/UIController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/store/PreferenceStore.h"
#include "platform/time/Time.h"
#include "profile/GameConfiguration.h"
#include "profile/ProfileKeys.h"
#include "sdk/Guarded.h"
#include "sdk/services/KestoSoundManager.h"

namespace {

std::string smoothingKey() {
  return std::string(ProfileKeys::kTouchSmooths);
}

}  // namespace

void GamePlayPanel::reflect(platform::TypeBuilder<GamePlayPanel>& type) {
  type.field("HomeBtn", &GamePlayPanel::HomeBtn)
      .field("ReplayBtn", &GamePlayPanel::ReplayBtn)
      .field("resumeBtn", &GamePlayPanel::resumeBtn)
      .field("nextBtn", &GamePlayPanel::nextBtn)
      .field("RewardsTxt", &GamePlayPanel::RewardsTxt)
      .field("ONSprite", &GamePlayPanel::ONSprite)
      .field("OFFSprite", &GamePlayPanel::OFFSprite)
      .field("SoundImg", &GamePlayPanel::SoundImg)
      .field("MusicImg", &GamePlayPanel::MusicImg)
      .field("enemykillsTxt", &GamePlayPanel::enemykillsTxt)
      .field("headshotCountTxt", &GamePlayPanel::headshotCountTxt)
      .field("SmoothMouseSlider", &GamePlayPanel::SmoothMouseSlider)
      .field("TouchPadDunmir", &GamePlayPanel::TouchPadDunmir)
      .field("soundsOnOffText", &GamePlayPanel::soundsOnOffText)
      .field("musicOnOffText", &GamePlayPanel::musicOnOffText)
      .field("sceneName", &GamePlayPanel::sceneName)
      .operation("OnHomeBtnClick", &GamePlayPanel::OnHomeBtnClick)
      .operation("OnReplayBtnCLick", &GamePlayPanel::OnReplayBtnCLick)
      .operation("OnResumeBtnClick", &GamePlayPanel::OnResumeBtnClick)
      .operation("OnNextBtnClick", &GamePlayPanel::OnNextBtnClick)
      .operation("OnSoundBtnClick", &GamePlayPanel::OnSoundBtnClick)
      .operation("OnMusicBtnClick", &GamePlayPanel::OnMusicBtnClick)
      .operation("ChangetouchSmoothValue", &GamePlayPanel::ChangetouchSmoothValue);
}

void GamePlayPanel::start() {
  // Kept for OnMusicBtnClick, which picks the track by the scene's name.
  sceneName = gameObject().scene().name();
  // A shared panel cannot name the scene's player: it takes the scene's look controller.
  if (!TouchPadDunmir)
    if (auto* look = engine().findFirst<platform::kit::KitLookController>())
      TouchPadDunmir = std::static_pointer_cast<platform::kit::KitLookController>(look->shared_from_this());
  // A second pass would add a second listener to each button and run its handler twice per press.
  if (wired_) return;
  wired_ = true;
  platform::Ref<GamePlayPanel> self = std::static_pointer_cast<GamePlayPanel>(shared_from_this());
  const auto wire = [this, &self](const platform::Ref<platform::Button>& button,
                                  void (GamePlayPanel::*op)()) {
    // A button left unset on this panel is passed over, so panels with fewer buttons can share the
    // class.
    if (button)
      button->onClick.addListener(*this, [self, op]() {
        if (GamePlayPanel* panel = self.get()) (panel->*op)();
      });
  };
  wire(HomeBtn, &GamePlayPanel::OnHomeBtnClick);
  wire(resumeBtn, &GamePlayPanel::OnResumeBtnClick);
  wire(nextBtn, &GamePlayPanel::OnNextBtnClick);
}

void GamePlayPanel::onEnable() {
  const float stored = platform::PreferenceStore::current().GetFloat(smoothingKey(), kDefaultSmoothing);
  // The slider holds a third of the smoothing: a stored 1.2 puts it at 0.4. It is set without
  // notifying, so loading the value does not count as the player moving the slider.
  if (SmoothMouseSlider) SmoothMouseSlider->setValueWithoutNotify(stored / 3.0f);
  // The smoothing comes from the slider and not from the stored value, so a panel with no slider
  // leaves the look controller as it is.
  if (TouchPadDunmir && SmoothMouseSlider) TouchPadDunmir->touchSmoothing = SmoothMouseSlider->value * 3.0f;
  if (TopBarGameplay* bar = TopBarGameplay::Instance()) bar->ShowTopBar();
  showSwitch(soundsOnOffText, SoundImg, KestoSoundManager::isSoundON());
  showSwitch(musicOnOffText, MusicImg, KestoSoundManager::isMusicON());
  // Writing the value back means that the first opening records the default of 0.4.
  GameConfiguration::SetFloatKeyValue(smoothingKey(), stored);
}

void GamePlayPanel::onDisable() {
  if (TopBarGameplay* bar = TopBarGameplay::Instance()) bar->HideTopBar();
}

void GamePlayPanel::showSwitch(const platform::Ref<platform::Text>& label,
                               const platform::Ref<platform::Image>& image, bool on) {
  // Without a label the image is left alone as well.
  if (!label) return;
  label->text = on ? "ON" : "OFF";
  if (image) image->sprite = on ? ONSprite : OFFSprite;
}

void GamePlayPanel::ChangetouchSmoothValue() {
  if (!SmoothMouseSlider) return;
  const float smoothing = SmoothMouseSlider->value * 3.0f;
  // Stored and applied in one step: a slider at 0.5 saves 1.5 and the look controller uses it at
  // once.
  GameConfiguration::SetFloatKeyValue(smoothingKey(), smoothing);
  if (TouchPadDunmir) TouchPadDunmir->touchSmoothing = smoothing;
}

// The template HUD covers the way out with its loading panel; a chapter's panels have none here.
void GamePlayPanel::leaveFor(const char* scene) {
  // The loading panel goes up before the load is requested, so that it covers the change of scene.
  if (UIController* hud = UIController::instance(); hud && hud->LoadingPanel)
    hud->LoadingPanel->setActive(true);
  engine().loadScene(scene);
}

void GamePlayPanel::OnHomeBtnClick() {
  guarded::clickSound();
  engine().time().setTimeScale(1.0f);
  leaveFor("MainMenu");
}

void GamePlayPanel::OnReplayBtnCLick() {
  guarded::clickSound();
  engine().time().setTimeScale(1.0f);
  leaveFor("GamePlay");
}

void GamePlayPanel::OnResumeBtnClick() {
  guarded::clickSound();
  engine().time().setTimeScale(1.0f);
  // Closing the panel also brings onDisable, which hides the top bar.
  gameObject().setActive(false);
}

void GamePlayPanel::OnNextBtnClick() {
  guarded::clickSound();
  engine().time().setTimeScale(1.0f);
  // GameController::Init reads this key when it starts: a stored 2 becomes 3 here, and a number
  // past its list is put back to 1 there.
  GameConfiguration::SetIntegerKeyValue(
      GameConfiguration::SelectedLevelKey,
      GameConfiguration::GetIntegerKeyValue(GameConfiguration::SelectedLevelKey, 0) + 1);
  leaveFor("GamePlay");
}

void GamePlayPanel::OnSoundBtnClick() {
  // Read before the change, so the new state is its opposite in both calls below.
  const bool on = KestoSoundManager::isSoundON();
  KestoSoundManager::setSoundValue(on ? 0 : 1);
  showSwitch(soundsOnOffText, SoundImg, !on);
  // The click is asked for after the new value is stored, so it falls under the new setting; the
  // buttons above click first.
  guarded::clickSound();
}

void GamePlayPanel::OnMusicBtnClick() {
  if (KestoSoundManager::isMusicON()) {
    KestoSoundManager::setMusicValue(0);
    showSwitch(musicOnOffText, MusicImg, false);
    guarded::stopMusic();
    return;
  }
  KestoSoundManager::setMusicValue(1);
  guarded::setText(musicOnOffText, "ON");
  // The main menu has its own track, and a name with "Chapter" anywhere in it, such as "Chapter2",
  // gets the level track. In other scenes the setting is stored but no music starts here.
  if (sceneName == "MainMenu")
    guarded::playMusic("Music_MainMenu");
  else if (sceneName.find("Chapter") != std::string::npos)
    guarded::playMusic("GamePlayBG");
  // Set apart from the label, so the image changes even on a panel without one, where showSwitch
  // would return early.
  if (MusicImg) MusicImg->sprite = ONSprite;
}
