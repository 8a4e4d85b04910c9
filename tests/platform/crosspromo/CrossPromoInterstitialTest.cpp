/*
 * Takes a cross-promotion interstitial through loading, showing, closing and loading again on the
 * engine's simulated ad screen. Loading needs a frame: isLoaded and Show answer false until
 * runFrame has been called. The instance exists only along with an engine, so the fixture builds
 * the engine first.
 */
#include <gtest/gtest.h>

#include "platform/ads/AdSimulation.h"
#include "platform/core/Engine.h"
#include "platform/crosspromo/CrossPromoInterstitial.h"

namespace platform {
namespace {

using Strings = std::vector<std::string>;

class CrossPromoInterstitialTest : public ::testing::Test {
 protected:
  // Puts all three callbacks into one list, so a test checks their order across kinds as well as
  // their text.
  void listenAll() {
    house.addOnLoaded([this](const std::string& text) { events.push_back("loaded " + text); });
    house.addOnOpening([this](const std::string& text) { events.push_back("opening " + text); });
    house.addOnClosed([this](const std::string& text) { events.push_back("closed " + text); });
  }
  AdSimulation& screen() { return engine.service<AdSimulation>(); }

  Engine engine;
  // Has to follow engine in the declarations, because Instance() is null without one and is
  // dereferenced here.
  CrossPromoInterstitial& house = *CrossPromoInterstitial::Instance();
  Strings events;
};

TEST_F(CrossPromoInterstitialTest, LoadsWhenFirstUsedShowsAndReloadsAfterClose) {
  listenAll();
  EXPECT_FALSE(house.isLoaded());
  EXPECT_FALSE(house.Show());
  engine.runFrame();
  ASSERT_TRUE(house.isLoaded());

  ASSERT_TRUE(house.Show());
  EXPECT_FALSE(house.isLoaded());
  EXPECT_EQ(screen().current()->network, AdNetwork::KestoAds);
  screen().finish(AdEnd::Skipped);
  engine.runFrame();
  EXPECT_TRUE(house.isLoaded());
  EXPECT_EQ(events, (Strings{"loaded kestoads interstitial", "opening kestoads interstitial",
                             "closed skipped", "loaded kestoads interstitial"}));
}

TEST_F(CrossPromoInterstitialTest, FailedLoadIsRetriedWhenAskedAgain) {
  screen().setFill(AdNetwork::KestoAds, AdKind::Interstitial, false);
  engine.runFrame();
  EXPECT_FALSE(house.isLoaded());
  // One frame with fill is enough after the failed one, so a failure does not end loading for
  // good.
  screen().setFill(AdNetwork::KestoAds, AdKind::Interstitial, true);
  engine.runFrame();
  EXPECT_TRUE(house.isLoaded());
}

TEST_F(CrossPromoInterstitialTest, RefusesToShowOverAnotherAd) {
  engine.runFrame();
  screen().showFullScreen(AdNetwork::Vexa, AdKind::Interstitial, {});
  EXPECT_FALSE(house.Show());
  // A refused Show does not use up the loaded ad, whereas a successful one leaves isLoaded false.
  EXPECT_TRUE(house.isLoaded());
}

TEST_F(CrossPromoInterstitialTest, RemovedListenerHearsNothing) {
  int heard = 0;
  const auto id = house.addOnLoaded([&](const std::string&) { ++heard; });
  house.addOnLoaded([&](const std::string&) { heard += 10; });
  house.removeListener(id);
  // Removing an id that no listener here was given must do no harm. The weights 1 and 10 tell the
  // listeners apart: 11 would mean that the removed one still ran.
  house.removeListener(999);
  engine.runFrame();
  EXPECT_EQ(heard, 10);
}

TEST(CrossPromoInterstitialWithoutEngine, HasNoInstance) {
  EXPECT_EQ(CrossPromoInterstitial::Instance(), nullptr);
}

}  // namespace
}  // namespace platform
