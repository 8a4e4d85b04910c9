/*
 * Feeds mediation texts directly to the reader and checks the fields that they leave in a started
 * ads manager. The fixture starts the manager without a domain, so no download interferes, and
 * counts ready events through a subscription tied to a listener object. Several tests apply two
 * texts in a row, because what a second file leaves out keeps its earlier value. A disabled or
 * malformed file instead puts the empty configuration in place.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sdk/SdkWorld.h"
#include "sdk/ads/AdMediationServerController.h"

namespace {

using testing::ElementsAre;
using testing_support::SdkWorld;

/// Applies mediation texts straight to a started manager (no server: no domain is chosen).
class MediationFileTest : public ::testing::Test {
 protected:
  // Binding the reference here relies on the world being declared before it. The frame lets the
  // start-up finish before any text is applied.
  MediationFileTest() : ads(world.addAds()) {
    world.frames(1);
    // The event is static and outlives each test, so the subscription is tied to the listener,
    // which goes away with the fixture.
    AdMediationServerController::onPopulateKestoAdsParmsCallback.subscribe(listener,
                                                                           [this] { ++readyEvents; });
  }
  void apply(const std::string& text) {
    AdMediationServerController::Instance().populateKestoAdsParamsFromFile(text, ads);
  }

  SdkWorld world;
  KestoAdsManager& ads;
  // Only its lifetime matters, not the number it holds: it keeps the subscription alive.
  std::shared_ptr<int> listener = std::make_shared<int>();
  int readyEvents = 0;
};

TEST_F(MediationFileTest, AllEnabledFollowsTheReaderRules) {
  // Only false in any casing, an empty text and null count as off. Everything else is on,
  // including the number 0 and the text "no".
  const std::vector<std::pair<const char*, bool>> cases = {
      {"true", true},   {"\"TRUE\"", true},   {"0", true},     {"\"no\"", true},
      {"false", false}, {"\"False\"", false}, {"\"\"", false}, {"null", false},
  };
  for (const auto& [value, enabled] : cases) {
    ads._AllEnabled = false;
    apply(std::string(R"({"AllEnabled": )") + value + "}");
    EXPECT_EQ(ads._AllEnabled, enabled) << value;
  }
}

TEST_F(MediationFileTest, BannerTextsAreConvertedWithTheirDefaults) {
  // "yes" counts as enabled by the same reader rules. "Center" and "Leaderboard" are not known
  // texts, so they become the defaults Top and Banner.
  apply(R"({"AllEnabled": true, "AdType": {"BanerAd": {"Enabled": "yes", "Position": "Center",
           "Size": "Leaderboard", "Network": ["Vungle", "Vexa", "Admob"]}}})");
  ASSERT_TRUE(ads._kestoAdType);
  const KestoBannerMediation& banner = ads._kestoAdType->_kestoBannerMediation;
  EXPECT_TRUE(banner._isEnabled);
  EXPECT_EQ(banner._position, BannerPosition::Top);
  EXPECT_EQ(banner._size, BannerSize::Banner);
  // The unknown "Vungle" keeps its place as NONE instead of being dropped, so the order of the
  // file is preserved.
  EXPECT_THAT(banner._adNetworkName,
              ElementsAre(AdNetworkName::NONE, AdNetworkName::VEXA, AdNetworkName::ADMOB));
}

TEST_F(MediationFileTest, PlacementsKeepFileOrderUnknownKeysAndEmptyWaterfalls) {
  apply(R"({"AllEnabled": true, "AdType": {
    "Interstitial": {"placeholder": {"PauseBtn": {"Network": ["Mopub", "Admob"]}, "mainmenuplay": {"Network": ["Vexa"]},
                                     "HomeBtn": {"Network": []}, "RetryBtn": {}}},
    "Rewarded": {}}})");
  ASSERT_TRUE(ads._kestoAdType);
  const auto& placements = ads._kestoAdType->_kestoInterstitialMediation._placeHolder;
  // All four keys yield an entry: "mainmenuplay" is kept under NONE, and "RetryBtn" without a
  // network list gets an empty one.
  ASSERT_EQ(placements.size(), 4u);
  EXPECT_EQ(placements[0]._placeholderName, PlaceholderName::PauseBtn);
  EXPECT_THAT(placements[0]._adNetworkName, ElementsAre(AdNetworkName::MOPUB, AdNetworkName::ADMOB));
  EXPECT_EQ(placements[1]._placeholderName, PlaceholderName::NONE) << "keys are case-sensitive";
  EXPECT_EQ(placements[2]._placeholderName, PlaceholderName::HomeBtn);
  EXPECT_TRUE(placements[2]._adNetworkName.empty());
  EXPECT_TRUE(placements[3]._adNetworkName.empty());
  EXPECT_TRUE(ads._kestoAdType->_kestoRewardedMediation._placeHolder.empty());
}

TEST_F(MediationFileTest, AMissingTestModeOrIdsKeepsWhatWasThere) {
  apply(R"({"AllEnabled": true, "TestMode": true, "AdIDs": {"VexaAppID": "v-1"}})");
  // Cleared so that the error line checked at the end must come from the second text.
  world.logs().clear();
  // Lacks both "TestMode" and "AdIDs". The gap is logged as a format error, but the file is still
  // applied and the old values survive.
  apply(R"({"KestoLogs": true, "AllEnabled": true})");
  EXPECT_TRUE(ads._TestMode);
  ASSERT_TRUE(ads._kestoAdNetworkIDS);
  EXPECT_EQ(ads._kestoAdNetworkIDS->_vexaAppID, "v-1");
  EXPECT_TRUE(world.logged("Error in json response format"));
}

TEST_F(MediationFileTest, AFileWithoutFormatsKeepsThoseThatWereThere) {
  apply(
      R"({"AllEnabled": true, "AdType": {"Rewarded": {"placeholder": {"Location2": {"Network": ["Vexa"]}}}}})");
  // Has no "AdType", so the Location2 placement of the first text must still be there.
  apply(R"({"AllEnabled": true})");
  ASSERT_TRUE(ads._kestoAdType);
  const auto& placements = ads._kestoAdType->_kestoRewardedMediation._placeHolder;
  ASSERT_EQ(placements.size(), 1u);
  EXPECT_EQ(placements[0]._placeholderName, PlaceholderName::Location2);
}

TEST_F(MediationFileTest, OnlyAnEnabledFileWithFormatsRaisesTheReadyEvent) {
  // Three texts that must stay quiet: ads off, no formats, and no JSON at all. An empty "AdType"
  // object further down is enough to count as formats.
  apply(R"({"AllEnabled": false, "AdType": {}})");
  apply(R"({"AllEnabled": true})");
  apply("not json");
  EXPECT_EQ(readyEvents, 0);
  apply(R"({"AllEnabled": true, "AdType": {}})");
  EXPECT_EQ(readyEvents, 1);
}

TEST_F(MediationFileTest, LogsFlagIsReportedWhileTheLogsAreStillOn) {
  apply(R"({"KestoLogs": false, "AllEnabled": true})");
  EXPECT_TRUE(world.logged("KestoLogs are Disabled From Server Side"));
  EXPECT_FALSE(ads._KestoLogs);
  // By the time this message would be written the flag has already silenced the logs, although ads
  // are indeed enabled.
  EXPECT_FALSE(world.logged("Ads are enabled From Server Side"));
}

// Thousands of names the game does not know, around the few it does: every one is read in file
// order, and a malformed entry at the very end still rejects the whole file.
TEST_F(MediationFileTest, AFileOfManyUnknownNamesIsReadWhole) {
  constexpr int kUnknown = 1000;
  std::string names;
  // Every entry ends in a comma, so the last placement can be appended directly after the run.
  for (int i = 0; i < kUnknown; ++i) names += "\"n" + std::to_string(i) + "\": {},";
  const auto file = [&](const std::string& last) {
    return R"({"AllEnabled": true, "AdType": {"Interstitial": {"placeholder": {"HomeBtn": {"Network": ["Vexa"]},)" +
           names + last + "}}}}";
  };
  apply(file(R"("PauseBtn": {"Network": ["Admob"]})"));
  ASSERT_TRUE(ads._kestoAdType);
  const auto& placements = ads._kestoAdType->_kestoInterstitialMediation._placeHolder;
  // 1000 unknown names plus HomeBtn in front and PauseBtn at the end make 1002 entries.
  ASSERT_EQ(placements.size(), kUnknown + 2u);
  EXPECT_EQ(placements.front()._placeholderName, PlaceholderName::HomeBtn);
  // Index 500 holds "n499", since HomeBtn takes index 0 and "n0" index 1.
  EXPECT_EQ(placements[kUnknown / 2]._placeholderName, PlaceholderName::NONE);
  EXPECT_EQ(placements.back()._placeholderName, PlaceholderName::PauseBtn);
  EXPECT_THAT(placements.back()._adNetworkName, ElementsAre(AdNetworkName::ADMOB));

  // Same file, but the final network is a text where a list is required, so the error only shows
  // after all the other entries.
  apply(file(R"("PauseBtn": {"Network": "Admob"})"));
  EXPECT_FALSE(ads._AllEnabled) << "rejected whole: the empty configuration";
  EXPECT_TRUE(ads._kestoAdType->_kestoInterstitialMediation._placeHolder.empty());
}

TEST_F(MediationFileTest, ListenersThatAreGoneAreNotCalled) {
  // Dropping the listener ends the subscription without an unsubscribe call; the text below would
  // otherwise raise the event.
  listener.reset();
  apply(R"({"AllEnabled": true, "AdType": {}})");
  EXPECT_EQ(readyEvents, 0);
}

}  // namespace
