/*
 * Runs the bot on a small fixture menu that never reaches a level and checks how it ends: the
 * return value, the reason kept in `stuck()`, the trace and the engine time spent.
 */
#include <gtest/gtest.h>

#include "autoplay/Autoplayer.h"
#include "platform/EngineTypes.h"
#include "platform/assets/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineSettings.h"
#include "platform/time/Time.h"
#include "platform/trace/Trace.h"
#include "support/Fixtures.h"

namespace {

// A main page whose buttons lead nowhere: the bot presses them, nothing changes, and it gives up.
TEST(AutoplayerStuck, GivesUpAfterTwoMinutesWithoutProgressNamingSceneAndScreen) {
  platform::Engine engine(platform::EngineSettings{
      .assets = platform::Assets(testing_support::fixturesDir() / "autoplay-stuck")});
  platform::registerEngineTypes();
  engine.registerScene("MainMenu", 1);
  // An empty string means the scene loaded; otherwise the comparison prints the text that came
  // back.
  ASSERT_EQ(engine.loadSceneNow("MainMenu"), "");
  std::vector<std::string> lines;
  autoplay::Autoplayer bot(engine, {.levels = 1},
                           [&lines](const std::string& line) { lines.push_back(line); });
  // A finished run returns 0, so 1 tells a bot that gave up.
  EXPECT_EQ(bot.run(), 1);
  ASSERT_TRUE(bot.stuck());
  EXPECT_NE(bot.stuck()->find("no progress for 120 s in scene MainMenu on the main page"), std::string::npos)
      << *bot.stuck();
  EXPECT_NE(bot.stuck()->find("MainMenu/MainMenuPanel/ModesBtn"), std::string::npos) << *bot.stuck();
  // Engine time starts with this engine, so the whole run is the 120 s wait, give or take the last
  // steps.
  EXPECT_NEAR(engine.time().unscaledTime(), 120.0, 0.5);
  EXPECT_TRUE(engine.trace().contains("autoplay: stuck: no progress")) << "the trace says why it stopped";
  EXPECT_TRUE(lines.empty());
}

}  // namespace
