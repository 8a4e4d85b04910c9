/*
 * Checks that the loading screen picks one background and one tip at random when its first frame
 * runs, and copes when it has nothing to pick from. The tests build a small screen by hand, adjust
 * the fields of the component, and only then run a frame, since the picks are made in it. Because
 * the engine is seeded, a second generator with the same seed can predict the picks.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/core/Engine.h"
#include "platform/core/EngineSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/log/DebugLog.h"
#include "platform/scene/Scene.h"
#include "profile/start/Loading.h"

namespace {

using platform::Sprite;

/// A loading screen built as a scene would: a background image and a tip label under the screen.
struct LoadingScreen {
  // Wires the component by hand and leaves AllTips alone, so a test that sets no tips sees the
  // default ones.
  explicit LoadingScreen(std::uint32_t seed) : engine(platform::EngineSettings{.seed = seed}) {
    platform::GameObject& screen = engine.activeScene().createObject("LoadingScreen");
    background = engine.activeScene().createObject("Background", &screen).addComponent<platform::Image>();
    tip = engine.activeScene().createObject("Tip", &screen).addComponent<platform::Text>();
    loading = screen.addComponent<Loading>();
    loading->loadingBackGrounds = {Sprite{"loading_bg_1"}, Sprite{"loading_bg_2"}, Sprite{"loading_bg_3"}};
    // The component holds shared pointers to its widgets, so the raw pointers are turned back into
    // shared ones. The downcast is valid because the objects were created with exactly these types
    // just above.
    loading->loadingImageComponent =
        std::static_pointer_cast<platform::Image>(background->shared_from_this());
    loading->TextforTips = std::static_pointer_cast<platform::Text>(tip->shared_from_this());
  }

  platform::Engine engine;
  // The raw pointers do not own anything; they refer to components in the engine's scene and must
  // not be used after the engine is gone.
  platform::Image* background;
  platform::Text* tip;
  Loading* loading;
};

TEST(LoadingTest, PicksTheBackgroundThenTheTipFromTheSeededRandom) {
  LoadingScreen screen(7);
  screen.loading->AllTips = {"tip a", "tip b", "tip c", "tip d"};
  // Repeats the draws in the same order, background first. The upper bound is exclusive, so
  // range(0, 3) gives an index from 0 to 2. Another draw before these, or the two swapped, would
  // change the picks for a given seed.
  platform::Random same(7);
  const int background = same.range(0, 3);
  const int tip = same.range(0, 4);

  screen.engine.runFrame();
  EXPECT_EQ(screen.background->sprite,
            screen.loading->loadingBackGrounds[static_cast<std::size_t>(background)]);
  EXPECT_EQ(screen.tip->text, screen.loading->AllTips[static_cast<std::size_t>(tip)]);
}

TEST(LoadingTest, EveryEntryCanComeUpAndNothingElse) {
  std::set<std::string> backgrounds;
  std::set<std::string> tips;
  // Sixty fixed seeds give each of the three entries ample chance to appear, and the result is the
  // same on each run.
  for (std::uint32_t seed = 1; seed <= 60; ++seed) {
    LoadingScreen screen(seed);
    screen.engine.runFrame();
    backgrounds.insert(screen.background->sprite.name);
    tips.insert(screen.tip->text);
  }
  EXPECT_EQ(backgrounds, (std::set<std::string>{"loading_bg_1", "loading_bg_2", "loading_bg_3"}));
  EXPECT_EQ(tips, (std::set<std::string>{
                      "Tips for Sniper: Press the aim button to aim and press fire button to shoot",
                      "Tips: Bonus Contains many free weapons, Don't forget to claim!",
                      "Tips: Options contains many usefull settings, please take a look!"}))
      << "the three default tips when the scene gives none";
}

TEST(LoadingTest, NothingToPickFromLeavesTheWidgetsAsTheyAreAndSaysSo) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*spoil)(Loading&);
    const char* error;
    bool backgroundKept;  // else the tip label is the one left alone
  };
  const Case cases[] = {
      {"no backgrounds", [](Loading& l) { l.loadingBackGrounds.clear(); }, "loadingBackGrounds is empty",
       true},
      {"no image", [](Loading& l) { l.loadingImageComponent.reset(); }, "loadingImageComponent is not set",
       true},
      {"no tips", [](Loading& l) { l.AllTips.clear(); }, "AllTips is empty", false},
      {"no label", [](Loading& l) { l.TextforTips.reset(); }, "TextforTips is not set", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadingScreen screen(1);
    // "authored" is not among the entries to pick from, so a widget that still shows it was not
    // touched.
    screen.background->sprite = Sprite{"authored"};
    screen.tip->text = "authored";
    // The field is spoiled before the first frame, while it can still affect the pick.
    c.spoil(*screen.loading);
    platform::CapturingLogSink log;

    screen.engine.runFrame();
    EXPECT_TRUE(log.contains(c.error));
    // Checks both directions at once: the spoiled widget keeps its content and the other one must
    // have changed.
    EXPECT_EQ(screen.background->sprite.name == "authored", c.backgroundKept);
    EXPECT_EQ(screen.tip->text == "authored", !c.backgroundKept) << "the other widget still gets its pick";
  }
}

}  // namespace
