#include <gtest/gtest.h>

#include "autoplay/ScreenView.h"
#include "platform/EngineTypes.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Widgets.h"

namespace {

using autoplay::ScreenView;

TEST(ScreenView, FirstNumberReadsWhatALabelShows) {
  const std::pair<std::string_view, std::optional<int>> cases[] = {
      {"1500", 1500},     {"1,500 coins", 1500},  {"Price: 250", 250},           {"2-3", 2}, {"x 12, 13", 12},
      {"", std::nullopt}, {"Free", std::nullopt}, {"99999999999", std::nullopt},  // more than a label's count
                                                                                  // could mean: not a number
  };
  for (const auto& [text, number] : cases) EXPECT_EQ(ScreenView::firstNumber(text), number) << text;
}

class ScreenViewScene : public ::testing::Test {
 protected:
  ScreenViewScene() { platform::registerEngineTypes(); }

  platform::GameObject& make(const std::string& name, platform::GameObject* parent = nullptr) {
    return engine.activeScene().createObject(name, parent);
  }

  platform::Engine engine;
  ScreenView view{engine};
};

TEST_F(ScreenViewScene, FindsByTheEndOfThePathAndPressesOnlyWhatAPlayerCould) {
  platform::GameObject& hidden = make("FailPanel");
  make("HomeButton", &hidden).addComponent<platform::Button>();
  hidden.setActive(false);
  platform::GameObject& complete = make("CompletePanel");
  auto* home = make("HomeButton", &complete).addComponent<platform::Button>();
  auto* next = make("NextButton", &complete).addComponent<platform::Button>();
  next->interactable = false;
  int presses = 0;
  home->onClick.addListener(*home, [&presses] { ++presses; });

  EXPECT_EQ(view.pressable("HomeButton"), home) << "the hidden panel's twin is passed over";
  EXPECT_EQ(view.pressable("FailPanel/HomeButton"), nullptr);
  EXPECT_EQ(view.pressable("Panel/HomeButton"), nullptr) << "whole names only";
  EXPECT_EQ(view.pressable("CompletePanel/NextButton"), nullptr) << "not interactable";
  EXPECT_TRUE(view.showing("CompletePanel/NextButton"));
  EXPECT_TRUE(view.press("CompletePanel/HomeButton"));
  EXPECT_FALSE(view.press("CompletePanel/NextButton"));
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(view.pressableButtons(), std::vector<std::string>{"CompletePanel/HomeButton"});
}

}  // namespace
