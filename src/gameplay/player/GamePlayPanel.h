#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/kit/KitLookController.h"
#include "platform/ui/Widgets.h"

/// An overlay panel's buttons and switches: home, replay, resume and next of the template levels, the
/// sound and music switches and the touch-look smoothing slider. On a chapter's panels the level's own
/// buttons lead on, and only the switches and the slider are wired to this panel.
class GamePlayPanel : public platform::Component {
  SF_COMPONENT(GamePlayPanel)

 public:
  static constexpr float kDefaultSmoothing = 0.4f;

  platform::Ref<platform::Button> HomeBtn, ReplayBtn, resumeBtn, nextBtn;
  platform::Ref<platform::Text> RewardsTxt;
  platform::Sprite ONSprite, OFFSprite;
  platform::Ref<platform::Image> SoundImg, MusicImg;
  platform::Ref<platform::Text> enemykillsTxt, headshotCountTxt;
  platform::Ref<platform::Slider> SmoothMouseSlider;
  platform::Ref<platform::kit::KitLookController> TouchPadDunmir;
  platform::Ref<platform::Text> soundsOnOffText, musicOnOffText;
  std::string sceneName;
  static void reflect(platform::TypeBuilder<GamePlayPanel>& type);

  void start() override;
  void onEnable() override;
  void onDisable() override;

  void OnHomeBtnClick();
  void OnReplayBtnCLick();
  void OnResumeBtnClick();
  void OnNextBtnClick();
  void OnSoundBtnClick();
  void OnMusicBtnClick();
  void ChangetouchSmoothValue();

 private:
  void showSwitch(const platform::Ref<platform::Text>& label, const platform::Ref<platform::Image>& image,
                  bool on);
  void leaveFor(const char* scene);
  bool wired_ = false;
};
