/*
 * Checks the counting-up of result labels: the step chosen for a target, and the texts a label
 * passes through on its way there. The fixture builds an inactive panel whose labels already hold
 * their targets; activating it starts the count. A recorder then runs the game frame by frame and
 * keeps each change of text, so the tests can compare the sequence and not just the end.
 */
#include <gtest/gtest.h>

#include <set>

#include "frontend/ScreenGame.h"
#include "frontend/rewards/CoinAnimate.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Widgets.h"

namespace {

struct StepCase {
  int target;
  int step;
};

class CoinAnimateStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(CoinAnimateStepTest, StepByBand) {
  EXPECT_EQ(CoinAnimate::stepFor(GetParam().target), GetParam().step) << "target " << GetParam().target;
}

// The expected steps fit whole-number divisions: by 30 below 1000 (999 gives 33), by 50 from 1000
// to 2999 (2999 gives 59) and by 100 above that (4999 gives 49). The cases 3000, 5000 and 6000
// expect 300 on top, so 3000 gives 330 but 3001 gives 30. Targets 20 and 0 would divide to 0 and
// expect 1 instead.
INSTANTIATE_TEST_SUITE_P(Bands, CoinAnimateStepTest,
                         ::testing::Values(StepCase{900, 30}, StepCase{2000, 40}, StepCase{3000, 330},
                                           StepCase{4000, 40}, StepCase{6000, 360}, StepCase{20, 1},
                                           StepCase{0, 1}, StepCase{999, 33}, StepCase{1000, 20},
                                           StepCase{2999, 59}, StepCase{3001, 30}, StepCase{4999, 49},
                                           StepCase{5000, 350}));

class CoinAnimateTest : public ::testing::Test {
 protected:
  /// A results panel, inactive, with one label per text.
  CoinAnimate& panel(const std::vector<std::string>& texts) {
    platform::GameObject& root = game.engine.activeScene().createObject("Results");
    // Inactive before the component is added, so that the count starts only when a test activates
    // the panel, with its labels in place.
    root.setActive(false);
    auto& animate = *root.addComponent<CoinAnimate>();
    for (const std::string& text : texts) {
      auto* label = game.engine.activeScene().createObject("Label", &root).addComponent<platform::Text>();
      label->text = text;
      animate.texts.push_back(std::static_pointer_cast<platform::Text>(label->shared_from_this()));
    }
    return animate;
  }
  /// Every text the label shows, frame by frame, for `seconds`.
  std::vector<std::string> watch(const platform::Text& label, double seconds) {
    std::vector<std::string> shown;
    // Measured in unscaled time, since scaled time stops when the game is paused and the loop
    // would never end.
    const double end = game.engine.time().unscaledTime() + seconds;
    while (game.engine.time().unscaledTime() < end) {
      game.engine.runFrame();
      // Only changes are kept, so a text that stays for many frames makes one entry.
      if (shown.empty() || shown.back() != label.text) shown.push_back(label.text);
    }
    return shown;
  }

  testing_support::ScreenGame game;
};

TEST_F(CoinAnimateTest, CountsUpOnRealTimeWhileTheGameIsPaused) {
  CoinAnimate& animate = panel({"900"});
  game.engine.time().setTimeScale(0.0f);
  animate.gameObject().setActive(true);
  EXPECT_EQ(game.engine.time().timeScale(), 1.0f) << "showing the panel sets the game running";
  game.runFor(1.4);
  EXPECT_EQ(animate.texts[0]->text, "900") << "the count waits 1.5 s";
  // Runs from 1.4 s to 1.6 s, across the end of the wait, so it catches the old text, the cleared
  // label and the first step.
  std::vector<std::string> shown = watch(*animate.texts[0], 0.2);
  // The results pause the game again; the count runs on.
  game.engine.time().setTimeScale(0.0f);
  // The second recording begins with the text the first one ended on, so a text equal to the last
  // entry is dropped when the two are joined.
  for (const std::string& text : watch(*animate.texts[0], 4.0))
    if (text != shown.back()) shown.push_back(text);
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown[1], "") << "the label is cleared first";
  EXPECT_EQ(shown[2], "30");
  EXPECT_EQ(shown.back(), "900");
  // The limit is the target plus one step, 900 + 30, which leaves room for a tick that overshoots
  // before the label settles. The loop starts at 3 because entry 1 is empty and std::stoi would
  // throw on it.
  for (std::size_t i = 3; i < shown.size(); ++i) EXPECT_LE(std::stoi(shown[i]), 930);
}

TEST_F(CoinAnimateTest, ZeroShowsOneForOneTickAndANonNumberKeepsItsText) {
  CoinAnimate& animate = panel({"--", "0"});
  animate.gameObject().setActive(true);
  const std::vector<std::string> shown = watch(*animate.texts[1], 3.0);
  // With a step of 1, the first tick already passes the target 0, so the label shows 1 before it
  // settles back.
  EXPECT_EQ(shown, (std::vector<std::string>{"0", "", "1", "0"}));
  EXPECT_EQ(animate.texts[0]->text, "--");
}

}  // namespace
