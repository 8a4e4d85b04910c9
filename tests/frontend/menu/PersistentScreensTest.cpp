/*
 * Checks that the menu's long-lived screens stay single across scene loads, and how the message
 * popup words, colours and hides its messages. The reload test remembers the first instances,
 * marks one with a value, enters the menu scene again and compares. The popup tests place one
 * popup in a fresh game and move time forward by hand, so what they see depends on how long the
 * game has run since each message.
 */
#include <gtest/gtest.h>

#include "frontend/ScreenGame.h"
#include "frontend/menu/GenericPopup.h"
#include "frontend/menu/SettingsPanel.h"
#include "frontend/menu/TopBarGameplay.h"
#include "frontend/shop/CashBundlesScreen.h"
#include "platform/core/GameObject.h"
#include "platform/scene/Scene.h"

namespace {

// Looks in both the persistent and the active scene, because a surplus copy could sit in either.
// Objects already marked for destruction are left out, so a copy on its way out does not count.
template <class T>
int liveCount(platform::Engine& engine) {
  int count = 0;
  for (platform::Scene* scene : {&engine.persistentScene(), &engine.activeScene()})
    for (platform::GameObject* object : scene->objects())
      if (!object->isBeingDestroyed() && object->getComponent<T>()) ++count;
  return count;
}

// The menu scene holds the four; entering it again keeps the first of each and its state.
TEST(PersistentScreens, AReloadedMenuKeepsTheFirstOfEachAndRemovesItsOwnCopies) {
  testing_support::ScreenGame game;
  ASSERT_EQ(game.engine.loadSceneNow("MainMenu"), "");
  game.engine.runFrame();
  TopBarGameplay* bar = TopBarGameplay::Instance();
  SettingsPanel* settings = SettingsPanel::Instance();
  GenericPopup* popup = GenericPopup::Instance();
  CashBundlesScreen* offers = CashBundlesScreen::Instance();
  ASSERT_TRUE(bar && settings && popup && offers);
  // Marks the first instance: a replacement starting afresh would not carry this 2 after the
  // reloads.
  offers->videosCount = 2;

  for (int visit = 0; visit < 2; ++visit) {
    ASSERT_TRUE(game.engine.loadScene("MainMenu"));
    game.engine.runFrame();
    game.engine.runFrame();
  }
  EXPECT_EQ(TopBarGameplay::Instance(), bar);
  EXPECT_EQ(SettingsPanel::Instance(), settings);
  EXPECT_EQ(GenericPopup::Instance(), popup);
  EXPECT_EQ(CashBundlesScreen::Instance(), offers);
  EXPECT_EQ(offers->videosCount, 2);
  EXPECT_EQ(liveCount<TopBarGameplay>(game.engine), 1);
  EXPECT_EQ(liveCount<SettingsPanel>(game.engine), 1);
  EXPECT_EQ(liveCount<GenericPopup>(game.engine), 1);
  EXPECT_EQ(liveCount<CashBundlesScreen>(game.engine), 1);
}

class GenericPopupTest : public ::testing::Test {
 protected:
  GenericPopupTest() : popup(game.placed<GenericPopup>("GenericPopup")) {}
  bool shown() const { return popup.genericPopup->activeSelf(); }

  // Must stay above popup: members are initialised in declaration order, and popup is placed
  // through game.
  testing_support::ScreenGame game;
  GenericPopup& popup;
};

TEST_F(GenericPopupTest, ASuccessShowsTwoLinesAndClosesThreeSecondsLater) {
  popup.SetMessageText("Success", " 1000 Coins");
  EXPECT_TRUE(shown());
  EXPECT_EQ(popup.messageText->text, "You Have Been Awarded With \n 1000 Coins");
  // The checks at 2.9 s and 3.1 s bracket the close, which falls three seconds after the message.
  game.runFor(2.9);
  EXPECT_TRUE(shown());
  game.runFor(0.2);
  EXPECT_FALSE(shown());
}

TEST_F(GenericPopupTest, AnyOtherTypeIsAFailureInRedAndASuccessAfterItIsBackInTheFirstColour) {
  const platform::Color initial = popup.messageText->color;
  // The type is compared with its case, so "success" takes the failure wording and colour.
  popup.SetMessageText("success", "lower case");
  EXPECT_EQ(popup.messageText->text, "Failed \nlower case");
  EXPECT_EQ(popup.messageText->color, (platform::Color{1, 0, 0, 1}));
  popup.SetMessageText("Success", " 3000 Coins");
  EXPECT_EQ(popup.messageText->color, initial);
}

TEST_F(GenericPopupTest, TheFirstScheduledCloseStillHidesASecondMessage) {
  popup.SetMessageText("Success", "first");
  // The first close falls due at 3.0 s. The second message appears at 2.0 s and is gone at 3.1 s,
  // only 1.1 s into its own showing, so it was the first close that hid it.
  game.runFor(2.0);
  popup.SetMessageText("Success", "second");
  game.runFor(1.1);
  EXPECT_FALSE(shown());
  popup.SetMessageText("Failed", "while paused");
  // At time scale 0 game time stands still, so however long the run, the close does not come due.
  game.engine.time().setTimeScale(0.0f);
  game.runFor(5.0);
  EXPECT_TRUE(shown()) << "the close waits on game time outside the gameplay scene";
}

}  // namespace
