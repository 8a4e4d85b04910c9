/*
 * Checks how a show request walks a placement's list of networks and which ad, if any, reaches the
 * simulated screen. Each table case writes one placement into a mediation file, sets whether AdMob
 * has an ad, makes one request and compares the screen, the player alert and the log. Interstitial
 * and rewarded requests differ in where they stop and in whether they alert the player. The edge
 * tests cover duplicate and unknown placements and requests made while ads are off.
 */
#include <gtest/gtest.h>

#include "platform/ads/AdSimulation.h"
#include "platform/trace/Trace.h"
#include "sdk/MediationFiles.h"

namespace {

using platform::AdEnd;
using platform::AdKind;
using platform::AdNetwork;
using platform::AdSimulation;
using testing_support::MediationParts;
using testing_support::SdkWorld;
using testing_support::startAds;

// Looked up in the engine's trace, not in the log, since this message is shown to the player.
constexpr const char* kAlert = "alert: Rewarded video not available, Try again later.";

struct WaterfallCase {
  const char* name;
  // Selects the section the placement is written to, the method called and the kind of ad that is
  // expected.
  bool rewarded;
  const char* networks;            ///< the placement's "Network" list; nullptr: placement not in the file
  bool admobFills;                 ///< AdMob has an ad of the requested kind
  std::optional<AdNetwork> shown;  ///< the network whose ad ends up on screen
  bool alert;
  // Fragments that must each appear in the log after the request.
  std::vector<const char*> logged;
  // Fragments that must not appear. They are mostly networks that were passed without a word or
  // stood behind the one where the walk ended.
  std::vector<const char*> notLogged;
};

class WaterfallTest : public ::testing::TestWithParam<WaterfallCase> {};

TEST_P(WaterfallTest, WalksThePlacementsNetworks) {
  const WaterfallCase& test = GetParam();
  SdkWorld world;
  MediationParts parts;
  // Without a list the text stays empty, so the file has no Location2 entry at all. That differs
  // from "[]", where the placement exists but names no network.
  const std::string placement =
      test.networks ? std::string(R"("Location2": {"Network": )") + test.networks + "}" : "";
  (test.rewarded ? parts.rewarded : parts.interstitials) = placement;
  KestoAdsManager& ads = startAds(world, parts, [&](AdSimulation& screen) {
    // Only AdMob's supply of the requested kind is set; the other networks keep the simulation's
    // own state.
    screen.setFill(AdNetwork::Admob, test.rewarded ? AdKind::Rewarded : AdKind::Interstitial,
                   test.admobFills);
  });
  // Start-up has logged lines of its own, so they are removed and the checks below see only what
  // the request wrote.
  world.logs().clear();

  int rewards = 0;
  if (test.rewarded) {
    ads.ShowRewardedVideo(PlaceholderName::Location2,
                          [&](const std::string&, const std::string&) { ++rewards; });
  } else {
    ads.ShowInterstitial(PlaceholderName::Location2);
  }

  // Empty when no ad is showing, which is the expected end of several cases.
  const auto onScreen = world.engine().service<AdSimulation>().current();
  // Must stop the test on a mismatch: only when both sides agree is it valid to read test.shown
  // inside the branch below.
  ASSERT_EQ(onScreen.has_value(), test.shown.has_value());
  if (onScreen) {
    EXPECT_EQ(onScreen->network, *test.shown);
    EXPECT_EQ(onScreen->kind, test.rewarded ? AdKind::Rewarded : AdKind::Interstitial);
  }
  // Compared for equality, so a case without an alert also fails if one turns up.
  EXPECT_EQ(world.engine().trace().contains(kAlert), test.alert);
  EXPECT_EQ(rewards, 0) << "no reward before the network reports one";
  for (const char* line : test.logged) EXPECT_TRUE(world.logged(line)) << line;
  for (const char* line : test.notLogged) EXPECT_FALSE(world.logged(line)) << line;
}

// Interstitial requests log a network without a driver and go on: with ["Mopub", "Admob"], Mopub
// is reported as not found and AdMob shows. Rewarded requests stop at such a network, so the same
// list shows nothing and AdMob is not asked. Facebook is logged as found but shows nothing, while
// IronSource and Applovin are passed silently. A rewarded walk that runs off the end of its list,
// even an empty one, alerts the player; stopping early or missing the placement does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, WaterfallTest,
    ::testing::Values(
        WaterfallCase{"InterstitialSkipsAnUnknownNetwork",
                      false,
                      R"(["Mopub", "Admob"])",
                      true,
                      AdNetwork::Admob,
                      false,
                      {"ShowInterstitial(): PlaceholderName Location2 Found",
                       "ShowInterstitial(): Adnetwork MOPUB Not Found Write in Json Server File or in Code",
                       "ShowInterstitial(): Adnetwork ADMOB Found"},
                      {}},
        WaterfallCase{"InterstitialFallsThroughAnEmptyAdmob",
                      false,
                      R"(["Admob", "Vexa"])",
                      false,
                      AdNetwork::Vexa,
                      false,
                      {"ShowInterstitial(): Adnetwork VEXA Found"},
                      {}},
        WaterfallCase{"InterstitialNamesFacebookAndGoesOn",
                      false,
                      R"(["Facebook", "IronSource", "Vexa"])",
                      true,
                      AdNetwork::Vexa,
                      false,
                      {"ShowInterstitial(): Adnetwork FACEBOOK Found"},
                      {"Adnetwork IRONSOURCE"}},
        WaterfallCase{"InterstitialOfTheHouse",
                      false,
                      R"(["KestoAds", "Admob"])",
                      true,
                      AdNetwork::KestoAds,
                      false,
                      {"ShowInterstitial(): Adnetwork KESTOADS Found"},
                      {"Adnetwork ADMOB"}},
        WaterfallCase{"InterstitialWithNothingToShow",
                      false,
                      R"(["Admob", "Vungle"])",
                      false,
                      std::nullopt,
                      false,
                      {"ShowInterstitial(): Adnetwork NONE Not Found Write in Json Server File or in Code"},
                      {}},
        WaterfallCase{
            "InterstitialNotConfigured",
            false,
            nullptr,
            true,
            std::nullopt,
            false,
            {"ShowInterstitial(): PlaceholderName Location2 Not Found Write in Json Server File or in Code"},
            {}},
        WaterfallCase{"RewardedSkipsIronSource",
                      true,
                      R"(["IronSource", "Admob"])",
                      true,
                      AdNetwork::Admob,
                      false,
                      {"ShowRewardedVideo(): Adnetwork ADMOB Found"},
                      {"Adnetwork IRONSOURCE"}},
        WaterfallCase{"RewardedWithoutAVideoAlertsThePlayer",
                      true,
                      R"(["IronSource", "Admob"])",
                      false,
                      std::nullopt,
                      true,
                      {},
                      {}},
        WaterfallCase{"RewardedFallsThroughToVexa",
                      true,
                      R"(["Admob", "Vexa"])",
                      false,
                      AdNetwork::Vexa,
                      false,
                      {"ShowRewardedVideo(): Adnetwork VEXA Found"},
                      {}},
        WaterfallCase{
            "RewardedStopsAtTheHouseNetwork",
            true,
            R"(["KestoAds", "Admob"])",
            true,
            std::nullopt,
            false,
            {"ShowRewardedVideo(): Adnetwork KESTOADS Not Found Write in Json Server File or in Code"},
            {"Adnetwork ADMOB"}},
        WaterfallCase{"RewardedWithAnEmptyListAlertsAtOnce",
                      true,
                      "[]",
                      true,
                      std::nullopt,
                      true,
                      {"ShowRewardedVideo(): PlaceholderName Location2 Found"},
                      {"Adnetwork"}},
        WaterfallCase{
            "RewardedNotConfiguredIsSilent",
            true,
            nullptr,
            true,
            std::nullopt,
            false,
            {"ShowRewardedVideo(): PlaceholderName Location2 Not Found Write in Json Server File or in Code"},
            {}},
        // Every kind of row of the drivers' table, in both formats.
        WaterfallCase{"InterstitialPassesApplovinQuietlyAndNamesAnUnknownText",
                      false,
                      R"(["Applovin", "Unity", "Admob"])",
                      true,
                      AdNetwork::Admob,
                      false,
                      {"ShowInterstitial(): Adnetwork NONE Not Found Write in Json Server File or in Code",
                       "ShowInterstitial(): Adnetwork ADMOB Found"},
                      {"Adnetwork APPLOVIN"}},
        WaterfallCase{
            "RewardedNamesFacebookAndPassesApplovinQuietly",
            true,
            R"(["Facebook", "Applovin", "Vexa"])",
            true,
            AdNetwork::Vexa,
            false,
            {"ShowRewardedVideo(): Adnetwork FACEBOOK Found", "ShowRewardedVideo(): Adnetwork VEXA Found"},
            {"Adnetwork APPLOVIN"}},
        WaterfallCase{"RewardedStopsAtAnUnknownNetwork",
                      true,
                      R"(["Mopub", "Admob"])",
                      true,
                      std::nullopt,
                      false,
                      {"ShowRewardedVideo(): Adnetwork MOPUB Not Found Write in Json Server File or in Code"},
                      {"Adnetwork ADMOB"}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(WaterfallEdgeTest, OnlyTheFirstEntryOfAPlacementIsUsed) {
  SdkWorld world;
  KestoAdsManager& ads = startAds(world, {});
  // Written straight into the manager, so the result depends on the search for a placement and not
  // on how the file is read.
  ads._kestoAdType->_kestoInterstitialMediation._placeHolder = {
      {PlaceholderName::PauseBtn, {AdNetworkName::VEXA}},
      {PlaceholderName::PauseBtn, {AdNetworkName::ADMOB}}};
  ads.ShowInterstitial(PlaceholderName::PauseBtn);
  // Stops here when nothing is showing, because the next line reads through the result.
  ASSERT_TRUE(world.engine().service<AdSimulation>().current());
  EXPECT_EQ(world.engine().service<AdSimulation>().current()->network, AdNetwork::Vexa);
}

TEST(WaterfallEdgeTest, APlacementListedTwiceInTheFileUsesItsFirstListing) {
  SdkWorld world;
  // Many JSON readers keep only the last of two equal keys, which would bring up AdMob here. The
  // expected Vexa ad shows that the first listing decides.
  KestoAdsManager& ads = startAds(
      world, {.interstitials = R"("PauseBtn": {"Network": ["Vexa"]}, "PauseBtn": {"Network": ["Admob"]})"});
  ads.ShowInterstitial(PlaceholderName::PauseBtn);
  ASSERT_TRUE(world.engine().service<AdSimulation>().current());
  EXPECT_EQ(world.engine().service<AdSimulation>().current()->network, AdNetwork::Vexa);
}

TEST(WaterfallEdgeTest, AnEntryUnderAnUnknownKeyNeverMatchesARequest) {
  SdkWorld world;
  // Neither key is a placeholder name, so both entries are stored under NONE. Each lists AdMob, so
  // a wrong match could put an ad on screen.
  KestoAdsManager& ads = startAds(world, {.interstitials = R"("pausebtn": {"Network": ["Admob"]})",
                                          .rewarded = R"("Bonus": {"Network": ["Admob"]})"});
  // Asks for NONE, the very value the unknown keys were given; the request must still be treated
  // as not found.
  ads.ShowInterstitial(PlaceholderName::NONE);
  ads.ShowRewardedVideo(PlaceholderName::NONE, [](const std::string&, const std::string&) {});

  EXPECT_FALSE(world.engine().service<AdSimulation>().current());
  // A rewarded placement that is not found is only logged. The alert is kept for a walk that
  // reaches the end of its list.
  EXPECT_FALSE(world.engine().trace().contains(kAlert));
  for (const char* caller : {"ShowInterstitial(): ", "ShowRewardedVideo(): "})
    EXPECT_TRUE(world.logged(std::string(caller) +
                             "PlaceholderName NONE Not Found Write in Json Server File or in Code"))
        << caller;
}

TEST(WaterfallEdgeTest, WhileAdsAreOffRequestsAreRefusedAndTheStoredCallbackStays) {
  SdkWorld world;
  KestoAdsManager& ads = startAds(world, {.rewarded = R"("MainMenuRewarded": {"Network": ["Admob"]})"});
  // Records which request's callback was paid, so that both a replaced callback and a double
  // payment would show.
  std::vector<std::string> paid;
  ads.ShowRewardedVideo(PlaceholderName::MainMenuRewarded,
                        [&](const std::string&, const std::string&) { paid.push_back("first"); });
  AdSimulation& screen = world.engine().service<AdSimulation>();
  // The first video has to be open before ads are switched off, or there would be nothing left to
  // finish below.
  ASSERT_TRUE(screen.current());

  // Switched off by hand while the first video is still on screen, as a later configuration could
  // do.
  ads._AllEnabled = false;
  world.logs().clear();
  // Refused before its callback is stored. If it were kept, finishing the open video would pay
  // "second".
  ads.ShowRewardedVideo(PlaceholderName::MainMenuRewarded,
                        [&](const std::string&, const std::string&) { paid.push_back("second"); });
  ads.ShowInterstitial(PlaceholderName::MainMenuPlay);
  // One refusal for each of the two calls, whichever format they ask for.
  EXPECT_EQ(world.count("KestoLogsManager: KestoAdsManager: Ads are disabled From Server"), 2);
  EXPECT_FALSE(world.engine().trace().contains(kAlert));

  // Completes the video opened by the first request. Switching ads off does not cancel it, so its
  // reward is still paid, exactly once.
  screen.finish(AdEnd::Completed);
  EXPECT_EQ(paid, std::vector<std::string>{"first"});
}

}  // namespace
