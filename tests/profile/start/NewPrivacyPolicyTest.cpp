/*
 * Checks that the privacy notice in the main menu shows on a profile's first start only, and that
 * its link button opens the policy and closes the notice. The fixture runs the shipped game and
 * swaps the URL opener for one that records addresses in a list. A test enters the menu first,
 * because the notice exists only once that scene is loaded.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/device/Application.h"
#include "platform/log/DebugLog.h"
#include "platform/ui/Widgets.h"
#include "profile/ShippedGame.h"
#include "profile/start/NewPrivacyPolicy.h"

namespace {

class NewPrivacyPolicyTest : public ::testing::Test {
 protected:
  NewPrivacyPolicyTest() {
    game.engine.application().setUrlOpener([this](const std::string& url) { opened.push_back(url); });
  }
  /// Enters the menu scene and lets it start.
  void enterMenu() {
    ASSERT_EQ(game.engine.loadSceneNow("MainMenu"), "");
    game.engine.runFrame();
  }
  // Looked up afresh on each call, since loading the menu again replaces the object. The result is
  // dereferenced unchecked, so the menu must be loaded first.
  platform::GameObject& notice() { return *game.engine.findObject("PrivacyPolicy"); }

  testing_support::ShippedGame game;
  std::vector<std::string> opened;
};

TEST_F(NewPrivacyPolicyTest, ShownOnTheFirstStartOfAProfileOnly) {
  enterMenu();
  EXPECT_TRUE(notice().activeInHierarchy());
  EXPECT_EQ(game.profile.store.GetInt("OnlyOnce"), 1);

  // Entering the menu again in the same run counts as a second start.
  ASSERT_TRUE(game.engine.loadScene("MainMenu"));
  // Two frames leave time for the requested load and for the new menu to start.
  game.engine.runFrame();
  game.engine.runFrame();
  EXPECT_FALSE(notice().activeSelf());
  EXPECT_EQ(game.profile.store.GetInt("OnlyOnce"), 1);
}

TEST_F(NewPrivacyPolicyTest, TheLinkButtonOpensThePolicyAndHidesTheNotice) {
  enterMenu();
  ASSERT_TRUE(game.engine.findObject("LinkButton")->getComponent<platform::Button>()->press());
  EXPECT_EQ(opened, (std::vector<std::string>{notice().getComponent<NewPrivacyPolicy>()->privacyLink}));
  // Needed because the comparison above would also hold if both addresses were empty.
  EXPECT_FALSE(opened[0].empty());
  EXPECT_FALSE(notice().activeSelf());
}

TEST_F(NewPrivacyPolicyTest, WithoutALinkNothingOpensButTheNoticeStillCloses) {
  enterMenu();
  notice().getComponent<NewPrivacyPolicy>()->privacyLink.clear();
  platform::CapturingLogSink log;
  notice().getComponent<NewPrivacyPolicy>()->OpenPrivacyLink();
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(log.contains("privacyLink is not set"));
  EXPECT_FALSE(notice().activeSelf());
}

}  // namespace
