#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/kit/KitLookController.h"
#include "platform/render/Animator.h"
#include "platform/ui/Widgets.h"

/// The one settings panel of the run: sound and music switches and volumes, three graphics quality
/// levels, the look sensitivity and the inverted up-down look; its Controls page (ControlsList) shows
/// and rebinds the keys.
class SettingsPanel : public platform::Component {
  SF_COMPONENT(SettingsPanel)

 public:
  /// The stored smoothing is three times the slider value.
  static constexpr float kSmoothingPerSlider = 3.0f;
  /// The look controller's sensitivity is three times the stored smoothing.
  static constexpr float kSensitivityPerSmoothing = 3.0f;
  static constexpr float kDefaultSmoothing = 0.4f;
  static constexpr float kMusicVolume = 0.7f;

  /// Raised while the panel has switched its cameras off: the menu must not switch its own back on
  /// under it.
  static inline bool camerasOff = false;

  platform::Ref<platform::GameObject> _UIRoot;
  platform::Ref<platform::Image> soundImage;
  platform::Ref<platform::Image> musicImage;
  platform::Sprite onSprite;
  platform::Sprite offSprite;
  platform::Ref<platform::Text> soundsOnOffText;
  platform::Ref<platform::Text> musicOnOffText;
  platform::Ref<platform::Image> lowQualityImage;
  platform::Ref<platform::Image> mediumQualityImage;
  platform::Ref<platform::Image> highQualityImage;
  std::vector<platform::Ref<platform::Camera>> otherCams;
  platform::Ref<platform::Slider> smoothMouse;
  platform::Ref<platform::kit::KitLookController> smoothMouseLook;
  platform::Ref<platform::Slider> masterVolume;
  platform::Ref<platform::Text> masterVolumeText;
  platform::Ref<platform::Slider> musicVolume;
  platform::Ref<platform::Text> musicVolumeText;
  platform::Ref<platform::Image> invertYImage;
  platform::Ref<platform::Text> invertYText;
  std::string sceneName;

  static void reflect(platform::TypeBuilder<SettingsPanel>& type);

  /// The live panel, or null.
  static SettingsPanel* Instance();

  void Show();
  void Hide();
  void SetValues();
  void OnSoundBtnClick();
  void OnMusicBtnClick();
  void SetLowQuality();
  void SetMediumQuality();
  void SetHighQuality();
  void ChangeSensitivity();
  void ChangeMasterVolume();
  void ChangeMusicVolume();
  void OnInvertYBtnClick();

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  void setCamerasActive(bool active) const;
  void drawSwitch(bool on, const platform::Ref<platform::Text>& label,
                  const platform::Ref<platform::Image>& image) const;
  void setQuality(int level, const platform::Ref<platform::Image>& chosen);
  void driveLook(platform::kit::KitLookController& look);
  static void drawVolume(std::string_view key, const platform::Ref<platform::Slider>& slider,
                         const platform::Ref<platform::Text>& label);
  static void storeVolume(std::string_view key, const platform::Ref<platform::Slider>& slider,
                          const platform::Ref<platform::Text>& label);

  static platform::Ref<SettingsPanel> _instance;
};
