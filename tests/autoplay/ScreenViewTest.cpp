/*
 * Checks how the bot sees a screen: which number it reads from a label, which buttons it finds by
 * path, and which of them it may tap. The scene tests build small object trees in an engine's
 * active scene and ask a `ScreenView` on that engine about them. A tap is only queued by `press`,
 * so its effect shows after further frames.
 */
#include <gtest/gtest.h>

#include "autoplay/ScreenView.h"
#include "platform/EngineTypes.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Widgets.h"

namespace {

using autoplay::ScreenView;

TEST(ScreenView, FirstNumberReadsWhatALabelShows) {
  const std::pair<std::string_view, std::optional<int>> cases[] = {
      {"1500", 1500},     {"1,500 coins", 1500},  {"Price: 250", 250},           {"2-3", 2}, {"x 12, 13", 12},
      {"", std::nullopt}, {"Free", std::nullopt}, {"99999999999", std::nullopt},  // more than a label's count
                                                                                  // could mean: not a number
  };
  // A comma between digits is skipped ("1,500" gives 1500), but one followed by a space ends the
  // number ("12, 13" gives 12). 99999999999 is beyond an int's 2147483647 and gives no number
  // instead of a wrapped one.
  for (const auto& [text, number] : cases) EXPECT_EQ(ScreenView::firstNumber(text), number) << text;
}

class ScreenViewScene : public ::testing::Test {
 protected:
  ScreenViewScene() { platform::registerEngineTypes(); }

  platform::GameObject& make(const std::string& name, platform::GameObject* parent = nullptr) {
    return engine.activeScene().createObject(name, parent);
  }

  platform::Engine engine;
  // Declared after `engine` because it is built from it.
  ScreenView view{engine};
};

TEST_F(ScreenViewScene, FindsByTheEndOfThePathAndPressesOnlyWhatAPlayerCould) {
  const auto button = [this](const std::string& name, platform::GameObject* parent, platform::Rect rect) {
    auto* added = make(name, parent).addComponent<platform::Button>();
    added->rect = rect;
    return added;
  };
  platform::GameObject& hidden = make("FailPanel");
  button("HomeButton", &hidden, {0, 0, 100, 100});
  // Hiding the panel leaves its button's own state alone, so the lookup has to take the parents
  // into account.
  hidden.setActive(false);
  platform::GameObject& complete = make("CompletePanel");
  auto* home = button("HomeButton", &complete, {0, 0, 100, 100});
  auto* next = button("NextButton", &complete, {200, 0, 100, 100});
  next->interactable = false;
  auto* restart = button("RestartButton", &complete, {400, 0, 100, 100});
  // Spans x 380 to 580 and y 0 to 200, so it hides RestartButton (400 to 500) completely and
  // leaves NextButton (200 to 300) and HomeButton (0 to 100) free.
  make("Cover").addComponent<platform::Image>()->rect = {380, 0, 200, 200};
  int presses = 0;
  home->onClick.addListener(*home, [&presses] { ++presses; });

  EXPECT_EQ(view.pressable("HomeButton"), home) << "the hidden panel's twin is passed over";
  EXPECT_EQ(view.pressable("FailPanel/HomeButton"), nullptr);
  EXPECT_EQ(view.pressable("Panel/HomeButton"), nullptr) << "whole names only";
  EXPECT_EQ(view.pressable("CompletePanel/NextButton"), nullptr) << "not interactable";
  EXPECT_EQ(view.pressable("CompletePanel/RestartButton"), nullptr) << "covered: a finger reaches the cover";
  // The button itself would accept a press; it is the cover that makes `pressable` refuse it
  // above.
  EXPECT_TRUE(restart->canBePressed());
  EXPECT_TRUE(view.showing("CompletePanel/NextButton"));
  EXPECT_TRUE(view.press("CompletePanel/HomeButton"));
  EXPECT_FALSE(view.press("CompletePanel/HomeButton")) << "one tap at a time";
  EXPECT_FALSE(view.press("CompletePanel/NextButton"));
  EXPECT_EQ(presses, 0) << "a tap, not a press by reference: it lands in the frames to come";
  // The tap needs more than the current frame, so two are run before the listener is expected to
  // have been called, exactly once.
  engine.runFrame();
  engine.runFrame();
  EXPECT_EQ(presses, 1);
  // This list does not look at covers: RestartButton is in it although `pressable` refuses it,
  // while the disabled NextButton and the hidden panel's button are left out.
  EXPECT_EQ(view.pressableButtons(),
            (std::vector<std::string>{"CompletePanel/HomeButton", "CompletePanel/RestartButton"}));
}

}  // namespace
