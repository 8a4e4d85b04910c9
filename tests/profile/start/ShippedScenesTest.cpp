/*
 * Checks that the scene files the game ships can be loaded and started, and that their build
 * indices keep the expected order. The first test walks the scene folder itself, so a newly added
 * file is tried without being listed here, though the expected total must then be raised.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/log/DebugLog.h"
#include "profile/ShippedGame.h"
#include "profile/start/SceneTable.h"

namespace {

// A scene file that does not load, or logs an error as it starts, breaks the game for every player.
TEST(ShippedScenesTest, EverySceneFileLoadsAndStartsCleanly) {
  int scenes = 0;
  for (const auto& entry : std::filesystem::directory_iterator(SQUADFIRE_ASSETS_DIR "/scenes")) {
    if (entry.path().extension() != ".json") continue;
    const std::string name = entry.path().stem().string();
    SCOPED_TRACE(name);
    // A new game for each file, so nothing left by one scene can hide or cause an error in the
    // next. The sink comes after it and thus captures the load and first frame, not the setup.
    testing_support::ShippedGame game;
    platform::CapturingLogSink log;
    ASSERT_EQ(game.engine.loadSceneNow(name), "");
    game.engine.runFrame();
    for (const auto& line : log.lines()) EXPECT_NE(line.level, platform::LogLevel::Error) << line.message;
    ++scenes;
  }
  EXPECT_EQ(scenes, 5 + SceneTable::kEnvironmentCount)
      << "Splash, MainMenu, GamePlay, SdkDemo, KitSandbox and every chapter";
}

TEST(ShippedScenesTest, BuildIndicesOfTheTable) {
  testing_support::ShippedGame game;
  EXPECT_EQ(game.engine.sceneIndexOf("Splash"), 0);
  EXPECT_EQ(game.engine.sceneIndexOf("MainMenu"), 1);
  for (int environment = 0; environment < SceneTable::kEnvironmentCount; ++environment)
    EXPECT_GE(game.engine.sceneIndexOf(SceneTable::chapterScene(environment)), 2) << environment;
  // Environments count from 0 but chapter names from 1, so environment 5 is "Chapter_6".
  EXPECT_EQ(SceneTable::chapterScene(0), "Chapter_1");
  EXPECT_EQ(SceneTable::chapterScene(5), "Chapter_6");
  // Test and demo scenes come after the game's own.
  EXPECT_EQ(game.engine.sceneIndexOf("KitSandbox"), game.engine.sceneIndexOf("SdkDemo") + 1);
  EXPECT_GT(game.engine.sceneIndexOf("SdkDemo"), game.engine.sceneIndexOf("GamePlay"));
}

}  // namespace
