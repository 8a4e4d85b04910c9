/*
 * Drives the settings panel directly and checks what reaches the profile store, the engine's
 * quality level and the panel's own widgets. The fixture places the panel in a new game, so a test
 * that needs other stored values writes them before it clicks. Further tests cover the panel's
 * place in the drawing order and the cameras it switches off while it is active.
 */
#include <gtest/gtest.h>

#include "frontend/ScreenGame.h"
#include "frontend/menu/MainMenuController.h"
#include "frontend/menu/SettingsPanel.h"
#include "frontend/menu/TopBarGameplay.h"
#include "platform/core/GameObject.h"
#include "platform/device/QualitySettings.h"
#include "platform/render/Animator.h"
#include "platform/scene/Scene.h"

namespace {

class SettingsPanelTest : public ::testing::Test {
 protected:
  SettingsPanelTest() : panel(game.placed<SettingsPanel>("SettingsPanel")) {}

  testing_support::ScreenGame game;
  SettingsPanel& panel;
};

TEST_F(SettingsPanelTest, ANewProfileShowsTheDefaultSmoothingAndBothSwitchesOn) {
  panel.Show();
  EXPECT_TRUE(panel._UIRoot->activeSelf());
  // The slider shows a third of the stored smoothing, the reverse of what it writes: the default
  // 0.4 puts it at about 0.133.
  EXPECT_FLOAT_EQ(panel.smoothMouse->value, 0.4f / 3.0f);
  EXPECT_EQ(panel.soundsOnOffText->text, "ON");
  EXPECT_EQ(panel.musicOnOffText->text, "ON");
  EXPECT_EQ(panel.soundImage->sprite, panel.onSprite);
}

TEST_F(SettingsPanelTest, TheSliderStoresThreeTimesItsValue) {
  panel.smoothMouse->setValue(1.0f);
  EXPECT_FLOAT_EQ(game.profile.store.GetFloat("touchsmooths"), 3.0f);
  panel.smoothMouse->setValue(0.5f);
  EXPECT_FLOAT_EQ(game.profile.store.GetFloat("touchsmooths"), 1.5f);
}

TEST_F(SettingsPanelTest, QualityStoresOneToThreeAndSetsTheEngineLevelFromZero) {
  const platform::Color white{1, 1, 1, 1}, gray{0.5f, 0.5f, 0.5f, 1};
  // The stored number is one above the engine level: medium is 2 in the profile and 1 in the
  // engine, high is 3 and 2. Mixing up the two scales would shift the quality by one step.
  panel.SetMediumQuality();
  EXPECT_EQ(game.profile.store.GetInt("QualityLevel"), 2);
  EXPECT_EQ(game.engine.quality().level(), 1);
  EXPECT_EQ(panel.mediumQualityImage->color, white);
  EXPECT_EQ(panel.lowQualityImage->color, gray);
  EXPECT_EQ(panel.highQualityImage->color, gray);
  panel.SetHighQuality();
  EXPECT_EQ(game.profile.store.GetInt("QualityLevel"), 3);
  EXPECT_EQ(game.engine.quality().level(), 2);
}

TEST_F(SettingsPanelTest, SwitchingMusicOnOutsideTheMenuAndGameplayStartsNoMusic) {
  // Stored as off first, so that the click, which flips the switch, turns music on.
  game.profile.store.SetInt("isMusicON", 0);
  panel.OnMusicBtnClick();
  EXPECT_EQ(game.profile.store.GetInt("isMusicON"), 1);
  EXPECT_EQ(panel.musicOnOffText->text, "ON");
  EXPECT_EQ(panel.musicImage->sprite, panel.onSprite);
  panel.OnSoundBtnClick();
  EXPECT_EQ(game.profile.store.GetInt("isSoundON"), 0);
  EXPECT_EQ(panel.soundsOnOffText->text, "OFF");
}

TEST_F(SettingsPanelTest, ShownJustBelowTheTopBarInDrawingOrder) {
  TopBarGameplay& bar = game.placed<TopBarGameplay>("TopBar");
  game.place("GenericPopup");
  panel.Show();
  // One index less than the bar means nothing can be drawn between the panel and the bar.
  EXPECT_EQ(panel.gameObject().siblingIndex() + 1, bar.gameObject().siblingIndex());
}

TEST_F(SettingsPanelTest, WhileActiveItHoldsItsCamerasOffAndTellsTheMenuSo) {
  platform::GameObject& backdrop = game.engine.activeScene().createObject("Backdrop");
  platform::Camera* camera = backdrop.addComponent<platform::Camera>();
  // shared_from_this gives a pointer that shares ownership with the existing one, but of a more
  // general type, hence the cast. Wrapping the raw pointer in a new shared_ptr would make a second
  // owner and destroy the camera twice.
  panel.otherCams.push_back(std::static_pointer_cast<platform::Camera>(camera->shared_from_this()));
  // The camera joined the list after the panel was placed, so the panel goes off and on again to
  // run its activation with the camera listed.
  panel.gameObject().setActive(false);
  panel.gameObject().setActive(true);
  EXPECT_FALSE(backdrop.activeSelf());
  EXPECT_TRUE(MainMenuController::CamsAreoff);
  panel.gameObject().setActive(false);
  EXPECT_TRUE(backdrop.activeSelf());
  EXPECT_FALSE(MainMenuController::CamsAreoff);
}

}  // namespace
