/*
 * Checks the start of the game: the splash image, the loading screen and the change to the menu,
 * plus the profile erase switch and the device diagnostics. The sequence tests run the shipped
 * game on a simulated clock, so they can stop one frame before a change and again right on it. The
 * diagnostics tests call the component's methods directly on a bare engine and run no frames.
 * There the log sink is created after the component, so that it holds just the lines of the call
 * under test.
 */
#include <gtest/gtest.h>

#include "platform/device/QualitySettings.h"
#include "platform/log/DebugLog.h"
#include "platform/scene/Scene.h"
#include "profile/ShippedGame.h"
#include "profile/start/SplashScreen.h"

namespace {

using testing_support::ShippedGame;

// Must match the default rate of ShippedGame, 60 frames per second, or the checks just before a
// change would land on the wrong frame.
constexpr double kFrame = 1.0 / 60;  // the simulated clock's frame

class SplashScreenTest : public ::testing::Test {
 protected:
  // Loads the scene with build index 0, the splash. The pointer found here is good only while that
  // scene is loaded, so it must not be used after the change to the menu.
  void launch() {
    ASSERT_EQ(game.engine.loadSceneNow(0), "");
    splash = game.engine.findFirst<SplashScreen>();
    ASSERT_NE(splash, nullptr);
  }
  // The path must exist in the active scene, as the result is dereferenced unchecked. An object
  // under an inactive parent counts as inactive too.
  bool active(const char* path) { return game.engine.activeScene().findPath(path)->activeInHierarchy(); }
  std::string sceneName() { return game.engine.activeScene().name(); }

  ShippedGame game;
  SplashScreen* splash = nullptr;
};

TEST_F(SplashScreenTest, SplashForTwoSecondsThenLoadingForFiveThenTheMenu) {
  launch();
  // One frame before the two-second mark nothing may have changed yet; this pins the change to an
  // exact frame and not just to a rough time.
  game.runUntil(2.0 - kFrame);
  EXPECT_TRUE(active("SplashCanvas/SplashImage"));
  EXPECT_FALSE(active("SplashCanvas/LoadingScreen"));

  game.runUntil(2.0);
  EXPECT_FALSE(active("SplashCanvas/SplashImage"));
  EXPECT_TRUE(active("SplashCanvas/LoadingScreen"));

  // The five seconds of loading follow the two of the splash, so the menu is due at 2 + 5 = 7
  // seconds.
  game.runUntil(7.0 - kFrame);
  EXPECT_EQ(sceneName(), "Splash");
  game.runUntil(7.0);
  EXPECT_EQ(sceneName(), "MainMenu");
}

TEST_F(SplashScreenTest, TheSequenceRunsOnGameTime) {
  launch();
  game.engine.time().setTimeScale(0.5f);
  // 7 * 60 + 1 is 421 frames, one more than seven seconds hold at 60 per second. At normal speed
  // that would reach the menu; at half speed the game clock is only around 3.5 seconds.
  for (int frame = 0; frame < 7 * 60 + 1; ++frame) game.engine.runFrame();
  EXPECT_EQ(sceneName(), "Splash") << "7 s of real time are only 3.5 s of game time";
}

TEST(SplashEraseSwitchTest, EmptiesTheProfileBeforeTheMenuShows) {
  for (const bool erase : {true, false}) {
    SCOPED_TRACE(erase ? "switch on" : "switch off");
    ShippedGame run;
    run.profile.store.SetInt("Cash", 500);
    // Marks the notice as already shown, so it can come back only if the profile is emptied.
    run.profile.store.SetInt("OnlyOnce", 1);
    ASSERT_EQ(run.engine.loadSceneNow(0), "");
    // The switch is set after the load, which creates the component, and before the first frame,
    // so the whole sequence runs with it.
    run.engine.findFirst<SplashScreen>()->DeletePlayerPref = erase;

    run.runUntil(7.0);
    ASSERT_EQ(run.engine.activeScene().name(), "MainMenu");
    // The menu needs a frame of its own to start before the state of its notice means anything.
    run.engine.runFrame();
    EXPECT_EQ(run.profile.store.HasKey("Cash"), !erase);
    EXPECT_EQ(GameConfiguration::getTotalCash(), erase ? 0 : 500);
    EXPECT_EQ(run.engine.findObject("PrivacyPolicy")->activeSelf(), erase) << "the notice shows again";
  }
}

TEST_F(SplashScreenTest, GameConfigurationSurvivesTheSceneLoad) {
  launch();
  game.runUntil(7.0);
  ASSERT_EQ(sceneName(), "MainMenu");
  auto* configuration = game.engine.findFirst<GameConfiguration>();
  ASSERT_NE(configuration, nullptr);
  // Being in the persistent scene is what keeps the object when the splash scene is replaced.
  EXPECT_EQ(&configuration->gameObject().scene(), &game.engine.persistentScene());
}

TEST_F(SplashScreenTest, AnUnwiredSplashSaysSoAndStillReachesTheMenu) {
  platform::CapturingLogSink log;
  // A component created in code has none of the references a scene file would fill in. It must log
  // each missing one and carry on, or the player would be stuck on the splash.
  game.engine.activeScene().createObject("Bare").addComponent<SplashScreen>();
  game.runUntil(7.0);
  EXPECT_TRUE(log.contains("SplashScreen: _SplashImg is not set"));
  EXPECT_TRUE(log.contains("SplashScreen: _LoadingScreen is not set"));
  EXPECT_EQ(sceneName(), "MainMenu");
}

TEST(SplashDiagnosticsTest, QualityLevelFollowsSystemMemory) {
  struct Case {
    int megabytes;
    int level;
    const char* line;
  };
  // The values sit on both sides of each limit: 3000 and above give level 2, 1001 to 2999 give
  // level 1, and 1000 or less gives level 0, including a reported 0.
  const Case cases[] = {
      {8192, 2, "DEVICE INFO: QUALITY SETTING: Very High"},
      {3000, 2, "DEVICE INFO: QUALITY SETTING: Very High"},
      {2999, 1, "DEVICE INFO: QUALITY SETTING: MEDIUM"},
      {1001, 1, "DEVICE INFO: QUALITY SETTING: MEDIUM"},
      {1000, 0, "DEVICE INFO: QUALITY SETTING: Very LOW"},
      {0, 0, "DEVICE INFO: QUALITY SETTING: Very LOW"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.megabytes);
    platform::Engine engine(platform::EngineSettings{.device = {.systemMemorySize = c.megabytes}});
    // Start from a level the case does not expect, so an unchanged level shows.
    engine.quality().setLevel(c.level == 0 ? 2 : 0);
    auto* splash = engine.activeScene().createObject("Splash").addComponent<SplashScreen>();
    platform::CapturingLogSink log;

    splash->SetQualitySettings();
    EXPECT_EQ(engine.quality().level(), c.level);
    // Exactly one line is expected, which also makes the index in the next check valid.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].message, c.line);
  }
}

TEST(SplashDiagnosticsTest, DeviceDescriptionIsFifteenLinesInOrder) {
  // The values all differ, so a line that printed the wrong field would show.
  const platform::DeviceInfo device{.deviceModel = "Falcon X2",
                                    .deviceName = "kitchen phone",
                                    .deviceType = "Handheld",
                                    .graphicsDeviceID = 42,
                                    .graphicsDeviceName = "Nimbus G7",
                                    .graphicsDeviceType = "Vulkan",
                                    .graphicsDeviceVendor = "Nimbus Graphics",
                                    .graphicsDeviceVersion = "Vulkan 1.3",
                                    .graphicsMemorySize = 2048,
                                    .maxTextureSize = 16384,
                                    .operatingSystem = "Android OS 14",
                                    .processorCount = 8,
                                    .processorFrequency = 2850,
                                    .processorType = "ARM64",
                                    .systemMemorySize = 7680};
  platform::Engine engine(platform::EngineSettings{.device = device});
  auto* splash = engine.activeScene().createObject("Splash").addComponent<SplashScreen>();
  platform::CapturingLogSink log;

  splash->LogDeviceInfo();
  std::vector<std::string> lines;
  for (const auto& line : log.lines()) lines.push_back(line.message);
  // Comparing whole lists catches a missing, extra or misplaced line as well as a wrong text.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "DEVICE INFO: deviceModel: Falcon X2",
                       "DEVICE INFO: deviceName: kitchen phone",
                       "DEVICE INFO: deviceType: Handheld",
                       "DEVICE INFO: graphicsDeviceID: 42",
                       "DEVICE INFO: graphicsDeviceName: Nimbus G7",
                       "DEVICE INFO: graphicsDeviceType: Vulkan",
                       "DEVICE INFO: graphicsDeviceVendor: Nimbus Graphics",
                       "DEVICE INFO: graphicsDeviceVersion: Vulkan 1.3",
                       "DEVICE INFO: graphicsMemorySize: 2048",
                       "DEVICE INFO: maxTextureSize: 16384",
                       "DEVICE INFO: operatingSystem: Android OS 14",
                       "DEVICE INFO: processorCount: 8",
                       "DEVICE INFO: processorFrequency: 2850",
                       "DEVICE INFO: processorType: ARM64",
                       "DEVICE INFO: systemMemorySize: 7680",
                   }));
}

}  // namespace
