/*
 * Checks two auto-hide components whose names differ only in the case of one letter, ScriptToClose
 * and scriptToClose, and the spinning of ItemRotationScript. The tests build bare objects through
 * make(), add the component, run the clock forward and read back active flags or rotation. Default
 * delays are bracketed by one look just before and one just after.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "frontend/ScreenGame.h"
#include "frontend/rewards/scriptToClose.h"
#include "frontend/social/ItemRotationScript.h"
#include "frontend/social/ScriptToClose.h"
#include "platform/core/GameObject.h"
#include "platform/scene/Scene.h"

namespace {

class TimedCloseTest : public ::testing::Test {
 protected:
  platform::GameObject& make(const std::string& name, platform::GameObject* parent = nullptr) {
    return game.engine.activeScene().createObject(name, parent);
  }
  testing_support::ScreenGame game;
};

TEST_F(TimedCloseTest, TheWaitingFormHidesItsParentAndShowsTheParentsSecondChild) {
  platform::GameObject& parent = make("Results");
  platform::GameObject& closer = make("Closer", &parent);
  // Must be created after Closer: child order makes it the second child. It starts hidden so that
  // its being shown proves something.
  platform::GameObject& next = make("Next", &parent);
  next.setActive(false);
  closer.addComponent<ScriptToClose>();
  game.runFor(2.9);
  EXPECT_TRUE(parent.activeSelf());
  game.runFor(0.2);
  EXPECT_FALSE(parent.activeSelf());
  EXPECT_TRUE(next.activeSelf());
  EXPECT_FALSE(closer.activeSelf());
}

TEST_F(TimedCloseTest, TheWaitingFormWithOffpanelHidesOnlyThePanel) {
  platform::GameObject& panel = make("Panel");
  platform::GameObject& closer = make("Closer");
  auto& close = *closer.addComponent<ScriptToClose>();
  close.offpanel = true;
  close.time = 1.0f;
  close.panel = panel.shared_from_this();
  game.runFor(1.1);
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_TRUE(closer.activeSelf());
}

TEST_F(TimedCloseTest, TheFrameFormHidesItsObjectAfterItsTimeEvenFromAPausedGame) {
  platform::GameObject& banner = make("Banner");
  // Hidden until the time scale is 0, so the activation that starts the countdown happens in a
  // paused game.
  banner.setActive(false);
  auto& close = *banner.addComponent<scriptToClose>();
  close.timeMax = 10.0f;
  game.engine.time().setTimeScale(0.0f);
  banner.setActive(true);
  EXPECT_FLOAT_EQ(close.timeMax, 2.49f) << "reset unless USeEnable";
  game.runFor(2.45);
  EXPECT_TRUE(banner.activeSelf());
  game.runFor(0.1);
  EXPECT_FALSE(banner.activeSelf());

  // Now the activation keeps the 1.0 s given; a reset to 2.49 would leave the banner visible at
  // 1.1 s.
  close.USeEnable = true;
  close.timeMax = 1.0f;
  banner.setActive(true);
  game.runFor(1.1);
  EXPECT_FALSE(banner.activeSelf());
}

TEST_F(TimedCloseTest, TheModelSpinsAboutTheWorldUpAxisWhilePaused) {
  platform::GameObject& model = make("Model");
  model.addComponent<ItemRotationScript>();
  game.engine.runFrame();
  game.engine.time().setTimeScale(0.0f);
  const glm::quat before = model.transform().rotation();
  game.runFor(1.0);
  const float turned = glm::degrees(glm::angle(model.transform().rotation() * glm::inverse(before)));
  // 50 degrees per real second; the slack equals 0.03 s of turning.
  EXPECT_NEAR(turned, 50.0f, 1.5f);
  const glm::vec3 up = model.transform().rotation() * glm::vec3(0, 1, 0);
  EXPECT_NEAR(up.y, 1.0f, 1e-4f);
}

}  // namespace
