/*
 * Damages one chapter in a copy of the shipped assets, plays from launch to the main menu, then
 * asks for that chapter. The game has to end up in the menu again with its popup open and the
 * chapter named in the text. Launch uses the undamaged scenes, so the failure comes from the
 * chapter load alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/GameSetup.h"
#include "frontend/menu/GenericPopup.h"
#include "platform/assets/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineSettings.h"
#include "platform/core/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/store/TestFiles.h"
#include "platform/time/Time.h"
#include "platform/ui/Widgets.h"
#include "profile/FreshProfile.h"
#include "support/FakeHttpClient.h"

namespace {

// A chapter that no longer builds (a damaged install, a bad update) used to leave its loading screen up
// for good; the player is taken back to the menu and told.
TEST(SceneLoadFailure, ReturnsToTheMenuWithTheMessagePopup) {
  const platform::TemporaryFolder folder;
  const auto assets = folder.path() / "assets";
  std::filesystem::copy(SQUADFIRE_ASSETS_DIR, assets, std::filesystem::copy_options::recursive);
  // This is well-formed JSON, so the load gets past parsing and has to fail on the unknown key
  // `childern`.
  platform::writeBytes(assets / "scenes" / "Chapter_1.json",
                       R"({"objects": [{"name": "Broken", "childern": []}]})");

  testing_support::FreshProfile profile;
  platform::Engine engine(platform::EngineSettings{.seed = 1, .assets = platform::Assets(assets)});
  content::setUpGame(engine);
  engine.setHttpClient(std::make_unique<testing_support::FakeHttpClient>());
  ASSERT_EQ(engine.loadSceneNow(0), "");
  while (engine.activeScene().name() != "MainMenu" && engine.time().time() < 30.0) engine.runFrame();
  // The loop above also ends after 30 s of engine time, so a launch that never reaches the menu
  // fails here instead of hanging.
  ASSERT_EQ(engine.activeScene().name(), "MainMenu");

  engine.loadScene("Chapter_1");
  // `loadScene` is a request carried out in the frames that follow, unlike `loadSceneNow`; three
  // frames cover the failed load and the way back.
  for (int frame = 0; frame < 3; ++frame) engine.runFrame();
  EXPECT_EQ(engine.activeScene().name(), "MainMenu");
  GenericPopup* popup = GenericPopup::Instance();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->genericPopup->activeSelf());
  EXPECT_NE(popup->messageText->text.find("Chapter_1 could not be loaded"), std::string::npos)
      << popup->messageText->text;
}

}  // namespace
