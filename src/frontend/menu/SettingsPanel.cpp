/*
 * Shows the player's stored settings and changes them. SetValues copies stored values into the
 * widgets; the click and slider handlers go the other way, storing the new value and redrawing
 * what depends on it. Storage is what the two paths share: preferences are read through
 * PreferenceStore and written through GameConfiguration, while the sound and music switches go
 * through KestoSoundManager. The top bar's settingsAsked signal leads to Show, and update hands
 * the stored sensitivity to a look controller the panel has not driven yet.
 */
#include "frontend/menu/SettingsPanel.h"

#include <cmath>

#include "frontend/PersistentInstance.h"
#include "frontend/menu/ControlsList.h"
#include "frontend/menu/CrossPromoIcons.h"
#include "frontend/menu/TopBarGameplay.h"
#include "platform/device/QualitySettings.h"
#include "platform/log/DebugLog.h"
#include "platform/scene/Scene.h"
#include "platform/store/PreferenceStore.h"
#include "profile/GameConfiguration.h"
#include "profile/ProfileKeys.h"
#include "sdk/Guarded.h"
#include "sdk/services/KestoSoundManager.h"

namespace {

const platform::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const platform::Color kGray{0.5f, 0.5f, 0.5f, 1.0f};

// A profile without a stored value gets 0.4, which gives a look sensitivity of 0.4 * 3 = 1.2.
float storedSmoothing() {
  return platform::PreferenceStore::current().GetFloat(ProfileKeys::kTouchSmooths,
                                                       SettingsPanel::kDefaultSmoothing);
}

// Volumes are stored as 0 to 1; a profile that never moved them plays at full volume.
float storedVolume(std::string_view key) {
  return platform::PreferenceStore::current().GetFloat(key, 1.0f);
}

// Rounds to the nearest whole percent: 0.706 becomes 71%, where a plain cast would cut it to 70%.
std::string percent(float volume) {
  return std::to_string(static_cast<int>(std::lround(volume * 100.0f))) + "%";
}

// A missing key counts as 0, so the look is not inverted until the player asks for it.
bool storedInvertY() {
  return platform::PreferenceStore::current().GetInt(ProfileKeys::kInvertY, 0) != 0;
}

}  // namespace

platform::Ref<SettingsPanel> SettingsPanel::_instance;

void SettingsPanel::reflect(platform::TypeBuilder<SettingsPanel>& type) {
  type.field("_UIRoot", &SettingsPanel::_UIRoot)
      .field("soundImage", &SettingsPanel::soundImage)
      .field("musicImage", &SettingsPanel::musicImage)
      .field("onSprite", &SettingsPanel::onSprite)
      .field("offSprite", &SettingsPanel::offSprite)
      .field("soundsOnOffText", &SettingsPanel::soundsOnOffText)
      .field("musicOnOffText", &SettingsPanel::musicOnOffText)
      .field("lowQualityImage", &SettingsPanel::lowQualityImage)
      .field("mediumQualityImage", &SettingsPanel::mediumQualityImage)
      .field("highQualityImage", &SettingsPanel::highQualityImage)
      .field("otherCams", &SettingsPanel::otherCams)
      .field("smoothMouse", &SettingsPanel::smoothMouse)
      .field("smoothMouseLook", &SettingsPanel::smoothMouseLook)
      .field("masterVolume", &SettingsPanel::masterVolume)
      .field("masterVolumeText", &SettingsPanel::masterVolumeText)
      .field("musicVolume", &SettingsPanel::musicVolume)
      .field("musicVolumeText", &SettingsPanel::musicVolumeText)
      .field("invertYImage", &SettingsPanel::invertYImage)
      .field("invertYText", &SettingsPanel::invertYText)
      .field("sceneName", &SettingsPanel::sceneName)
      .operation("Show", &SettingsPanel::Show)
      .operation("Hide", &SettingsPanel::Hide)
      .operation("SetValues", &SettingsPanel::SetValues)
      .operation("OnSoundBtnClick", &SettingsPanel::OnSoundBtnClick)
      .operation("OnMusicBtnClick", &SettingsPanel::OnMusicBtnClick)
      .operation("SetLowQuality", &SettingsPanel::SetLowQuality)
      .operation("SetMediumQuality", &SettingsPanel::SetMediumQuality)
      .operation("SetHighQuality", &SettingsPanel::SetHighQuality)
      .operation("ChangeSensitivity", &SettingsPanel::ChangeSensitivity)
      .operation("ChangeMasterVolume", &SettingsPanel::ChangeMasterVolume)
      .operation("ChangeMusicVolume", &SettingsPanel::ChangeMusicVolume)
      .operation("OnInvertYBtnClick", &SettingsPanel::OnInvertYBtnClick);
}

SettingsPanel* SettingsPanel::Instance() {
  return _instance.live();
}

// Only the panel that wins the instance claim listens for the settings button, so a duplicate does
// not open beside it.
void SettingsPanel::awake() {
  if (claimPersistentInstance(_instance, *this))
    TopBarGameplay::settingsAsked.connect(*this, [this] { Show(); });
}

void SettingsPanel::onEnable() {
  SetValues();
}

// Undoes the camera switch-off that SetValues made, and lowers camerasOff with it.
void SettingsPanel::onDisable() {
  setCamerasActive(true);
}

// The panel outlives every scene: a level's look controller takes the stored sensitivity in the first
// frame it exists, whichever road started the level.
void SettingsPanel::update() {
  // The search runs every frame, but the sensitivity is written only when the controller found
  // differs from the remembered one.
  platform::kit::KitLookController* look = engine().findFirst<platform::kit::KitLookController>();
  if (look && look != smoothMouseLook.get()) driveLook(*look);
}

// Remembers the controller as well as setting it; otherwise update would take it for a new one on
// every frame. A stored smoothing of 1.5 gives a sensitivity of 4.5.
void SettingsPanel::driveLook(platform::kit::KitLookController& look) {
  smoothMouseLook = std::static_pointer_cast<platform::kit::KitLookController>(look.shared_from_this());
  look.sensitivity = storedSmoothing() * kSensitivityPerSmoothing;
}

// The widgets are redrawn before the root is switched on, so the panel does not appear with old
// values.
void SettingsPanel::Show() {
  CrossPromoIcons::HideIcons();
  SetValues();
  if (!_UIRoot) return;
  // It opens on its first page, whichever page it was closed on.
  if (ControlsList* controls = _UIRoot->getComponentInChildren<ControlsList>(true)) controls->Hide();
  _UIRoot->setActive(true);
  // Drawn just below the top bar, so the bar's coin total stays readable over the panel.
  if (TopBarGameplay* bar = TopBarGameplay::Instance())
    gameObject().setSiblingIndex(bar->gameObject().siblingIndex() - 1);
}

void SettingsPanel::Hide() {
  guarded::setActive(_UIRoot, false);
  CrossPromoIcons::RestoreCrossPromoIcons();
}

void SettingsPanel::SetValues() {
  // The slider is set without notifying, so that drawing a stored value does not count as the
  // player moving it. Dividing by 3 reverses ChangeSensitivity: a stored 1.5 puts the slider at
  // 0.5.
  if (smoothMouse) smoothMouse->setValueWithoutNotify(storedSmoothing() / kSmoothingPerSlider);
  drawVolume(ProfileKeys::kMasterVolume, masterVolume, masterVolumeText);
  drawVolume(ProfileKeys::kMusicVolume, musicVolume, musicVolumeText);
  setCamerasActive(false);
  drawSwitch(KestoSoundManager::isSoundON(), soundsOnOffText, soundImage);
  drawSwitch(KestoSoundManager::isMusicON(), musicOnOffText, musicImage);
  drawSwitch(storedInvertY(), invertYText, invertYImage);
}

// With no cameras listed the flag keeps its value, so a panel that switched nothing off does not
// hold the menu's cameras back.
void SettingsPanel::setCamerasActive(bool active) const {
  if (otherCams.empty()) return;
  for (const auto& camera : otherCams) guarded::setActive(camera, active);
  camerasOff = !active;
}

void SettingsPanel::drawSwitch(bool on, const platform::Ref<platform::Text>& label,
                               const platform::Ref<platform::Image>& image) const {
  guarded::setText(label, on ? "ON" : "OFF");
  if (image) image->sprite = on ? onSprite : offSprite;
}

void SettingsPanel::OnSoundBtnClick() {
  // The old state is read once, before the flip; the stored value, the label and the log line all
  // derive from it and so agree.
  const bool wasOn = KestoSoundManager::isSoundON();
  KestoSoundManager::setSoundValue(wasOn ? 0 : 1);
  drawSwitch(!wasOn, soundsOnOffText, soundImage);
  platform::DebugLog::info(wasOn ? "OFF" : "ON");
  guarded::clickSound();  // heard only when sound is now on
}

void SettingsPanel::OnMusicBtnClick() {
  // Taken afresh on each click, because the panel outlives scene changes and an earlier name could
  // be out of date.
  sceneName = engine().activeScene().name();
  if (KestoSoundManager::isMusicON()) {
    KestoSoundManager::setMusicValue(0);
    drawSwitch(false, musicOnOffText, musicImage);
    guarded::stopMusic();
    return;
  }
  KestoSoundManager::setMusicValue(1);
  drawSwitch(true, musicOnOffText, musicImage);
  // Only these two scenes have a track to start here. Elsewhere the switch is still stored and
  // drawn as on, but this click plays nothing.
  const char* music = sceneName == "MainMenu"   ? "Music_MainMenu"
                      : sceneName == "GamePlay" ? "GamePlayBG"
                                                : nullptr;
  if (music) guarded::playMusic(music, kMusicVolume);
}

void SettingsPanel::SetLowQuality() {
  setQuality(1, lowQualityImage);
}

void SettingsPanel::SetMediumQuality() {
  setQuality(2, mediumQualityImage);
}

void SettingsPanel::SetHighQuality() {
  setQuality(3, highQualityImage);
}

// `level` is what the profile stores, 1 to 3; the engine counts from 0.
void SettingsPanel::setQuality(int level, const platform::Ref<platform::Image>& chosen) {
  // Compares addresses, not images, so `chosen` has to refer to one of the three members itself. A
  // copy would match none of them and leave all three gray.
  for (const auto* image : {&lowQualityImage, &mediumQualityImage, &highQualityImage})
    if (*image) (*image)->color = image == &chosen ? kWhite : kGray;
  GameConfiguration::SetIntegerKeyValue(std::string(ProfileKeys::kQualityLevel), level);
  // High quality, for example, is stored as 3 and reaches the engine as 2.
  engine().quality().setLevel(level - 1);
  guarded::clickSound();
}

// Over a level (its pause panel) the look changes at once; in the menu only the stored value does.
void SettingsPanel::ChangeSensitivity() {
  if (!smoothMouse) return;
  // Stored before driveLook runs, because driveLook reads the value back from storage. A slider at
  // 0.5 stores 1.5 and drives the look at 4.5.
  GameConfiguration::SetFloatKeyValue(std::string(ProfileKeys::kTouchSmooths),
                                      smoothMouse->value * kSmoothingPerSlider);
  if (platform::kit::KitLookController* look = engine().findFirst<platform::kit::KitLookController>())
    driveLook(*look);
}

// The window reads the stored volumes every frame, so storing is all a slider has to do.
void SettingsPanel::ChangeMasterVolume() {
  storeVolume(ProfileKeys::kMasterVolume, masterVolume, masterVolumeText);
}

void SettingsPanel::ChangeMusicVolume() {
  storeVolume(ProfileKeys::kMusicVolume, musicVolume, musicVolumeText);
}

// The label is written from the stored value, so it is right even without a slider; a key never
// stored reads 100%.
void SettingsPanel::drawVolume(std::string_view key, const platform::Ref<platform::Slider>& slider,
                               const platform::Ref<platform::Text>& label) {
  const float volume = storedVolume(key);
  if (slider) slider->setValueWithoutNotify(volume);
  guarded::setText(label, percent(volume));
}

// Without a slider there is no value to take, so storage and label both stay as they are. A slider
// at 0.25 stores 0.25 and the label reads 25%.
void SettingsPanel::storeVolume(std::string_view key, const platform::Ref<platform::Slider>& slider,
                                const platform::Ref<platform::Text>& label) {
  if (!slider) return;
  GameConfiguration::SetFloatKeyValue(std::string(key), slider->value);
  guarded::setText(label, percent(slider->value));
}

void SettingsPanel::OnInvertYBtnClick() {
  // Flips the stored value, not a copy kept in the panel, so the switch cannot drift from the
  // profile.
  const bool on = !storedInvertY();
  GameConfiguration::SetIntegerKeyValue(std::string(ProfileKeys::kInvertY), on ? 1 : 0);
  drawSwitch(on, invertYText, invertYImage);
  guarded::clickSound();
}
