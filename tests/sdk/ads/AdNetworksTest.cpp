/*
 * Drives the ads manager against simulated Admob and Vexa networks and checks rewards, reloads,
 * banners and test ids. A test starts the manager from a mediation file, asks for an ad by
 * placement, and then plays the viewer by ending the ad on the simulated screen with a chosen
 * AdEnd. Rewards arrive through a callback that the fixture records as Payments. Tests about
 * delays move time forward by running frames, and set the time scale to zero to tell real time
 * from game time.
 */
#include <gtest/gtest.h>

#include "platform/ads/AdSimulation.h"
#include "platform/ads/AdmobSdk.h"
#include "platform/audio/AudioSystem.h"
#include "platform/trace/Trace.h"
#include "sdk/MediationFiles.h"

namespace {

using platform::AdEnd;
using platform::AdKind;
using platform::AdNetwork;
using platform::AdSimulation;
using testing_support::mediationFile;
using testing_support::MediationParts;
using testing_support::SdkWorld;
using testing_support::startAds;

// What a reward callback was given. The defaulted comparison lets whole lists be compared in one
// expectation.
struct Payment {
  std::string adState;
  std::string adTag;
  friend bool operator==(const Payment&, const Payment&) = default;
};

// The placement picks the network: PauseBtn and MainMenuRewarded go to Admob, HomeBtn and
// LvlSelectionRewarded to Vexa. The tests below rely on this mapping.
const MediationParts kRewardedSpec{
    .interstitials = R"("PauseBtn": {"Network": ["Admob"]}, "HomeBtn": {"Network": ["Vexa"]})",
    .rewarded =
        R"("MainMenuRewarded": {"Network": ["Admob"]}, "LvlSelectionRewarded": {"Network": ["Vexa"]})"};

class AdNetworksTest : public ::testing::Test {
 protected:
  AdSimulation& screen() { return world.engine().service<AdSimulation>(); }
  // The returned callback appends to this fixture's `payments`, so it must not be called after the
  // fixture is gone.
  OnRewardedComplete recorder() {
    return [this](const std::string& adState, const std::string& adTag) {
      payments.push_back({adState, adTag});
    };
  }

  SdkWorld world;
  std::vector<Payment> payments;
};

TEST_F(AdNetworksTest, AWatchedVideoPaysOnceThroughTheCallback) {
  const Payment paid{"incentivized_result_complete", "Kesto_rewardedReceiveReward"};
  for (const auto placement : {PlaceholderName::MainMenuRewarded, PlaceholderName::LvlSelectionRewarded}) {
    // Each placement gets its own world, so no callback, loaded ad or audio state carries over
    // from one network to the other.
    SdkWorld fresh;
    KestoAdsManager& ads = startAds(fresh, kRewardedSpec);
    std::vector<Payment> got;
    ads.ShowRewardedVideo(placement, [&](const std::string& s, const std::string& t) {
      got.push_back({s, t});
    });
    // Paused by hand, so that finding audio running afterwards shows that the end of the ad
    // resumed it.
    fresh.engine().audio().setPaused(true);
    ASSERT_TRUE(fresh.engine().service<AdSimulation>().finish(AdEnd::Completed));
    // Comparing the whole list checks the count as well as the content: a second payment would
    // fail too.
    EXPECT_EQ(got, std::vector<Payment>{paid}) << static_cast<int>(placement);
    EXPECT_FALSE(fresh.engine().audio().paused());
  }
}

TEST_F(AdNetworksTest, ASkippedOrFailedVideoPaysNothing) {
  KestoAdsManager& ads = startAds(world, kRewardedSpec);
  for (const AdEnd end : {AdEnd::Skipped, AdEnd::Failed}) {
    // A callback is handed over each time, so a wrongly paid reward would be recorded.
    ads.ShowRewardedVideo(PlaceholderName::LvlSelectionRewarded, recorder());
    ASSERT_TRUE(screen().finish(end));
    world.runRealSeconds(1.1);  // the reload brings the next video
  }
  EXPECT_TRUE(payments.empty());
  EXPECT_TRUE(world.logged("Vexa Ads: OnVexaAdsDidFinish() rewardedVideoSkipped"));
}

TEST_F(AdNetworksTest, AFinishedVexaInterstitialUnpausesAudioWithoutPaying) {
  KestoAdsManager& ads = startAds(world, kRewardedSpec);
  // Stored directly because an interstitial takes no callback. Without one, a reward paid by
  // mistake would leave no trace and the empty list would prove nothing.
  ads.tmpOnRewardedComplete = recorder();
  ads.ShowInterstitial(PlaceholderName::HomeBtn);
  world.engine().audio().setPaused(true);
  ASSERT_TRUE(screen().finish(AdEnd::Completed));
  EXPECT_FALSE(world.engine().audio().paused());
  EXPECT_TRUE(payments.empty());
  EXPECT_TRUE(world.logged("Vexa Ads: OnVexaAdsDidFinish() videoFinished"));
}

TEST_F(AdNetworksTest, TheStoredCallbackPaysEveryLaterRewardUntilReplaced) {
  KestoAdsManager& ads = startAds(world, kRewardedSpec);
  ads.ShowRewardedVideo(PlaceholderName::MainMenuRewarded, recorder());
  screen().finish(AdEnd::Completed);
  // A Vexa reward report with no request of its own still pays the stored callback.
  ads.OnVexaAdsDidFinish("rewardedVideo", platform::VexaShowResult::Finished);
  // One payment comes from the finished Admob video and one from the direct Vexa report, so the
  // callback is not cleared after its first use.
  EXPECT_EQ(payments.size(), 2u);
}

TEST_F(AdNetworksTest, ACallbackMayAskForTheNextVideoWhileItRuns) {
  KestoAdsManager& ads = startAds(world, kRewardedSpec);
  int calls = 0;
  ads.ShowRewardedVideo(PlaceholderName::MainMenuRewarded, [&](const std::string&, const std::string&) {
    ++calls;
    // Asks for a new video, with a different callback, while the current callback is still
    // running. The manager must not destroy the running callback when it stores the new one, as
    // its captures are still in use.
    ads.ShowRewardedVideo(PlaceholderName::LvlSelectionRewarded, recorder());
  });
  screen().finish(AdEnd::Completed);
  // The nested request must not call the outer callback again, and the Vexa video it asked for
  // must be the one now on screen.
  EXPECT_EQ(calls, 1);
  ASSERT_TRUE(screen().current());
  EXPECT_EQ(screen().current()->network, AdNetwork::Vexa);
}

TEST_F(AdNetworksTest, ReloadsRunOnRealTimeWhileTheGameIsPaused) {
  KestoAdsManager& ads = startAds(world, kRewardedSpec);
  // Stops game time, so a reload that waited on it would never come.
  world.engine().time().setTimeScale(0);
  // Kept for comparison, since the two kinds reload differently: the interstitial loads again in
  // the same object, while the rewarded ad is replaced by a new one.
  const auto firstRewarded = ads.AM_rewardedAd;

  ads.ShowInterstitial(PlaceholderName::PauseBtn);
  screen().finish(AdEnd::Completed);
  ads.ShowRewardedVideo(PlaceholderName::MainMenuRewarded, recorder());
  screen().finish(AdEnd::Completed);
  // The two waits bracket the reload: after 0.9 s nothing may have changed, and after 0.9 + 0.2 =
  // 1.1 s both ads must be back.
  world.runRealSeconds(0.9);
  EXPECT_FALSE(ads.AM_Interstitial->IsLoaded());
  EXPECT_EQ(ads.AM_rewardedAd, firstRewarded);

  world.runRealSeconds(0.2);
  EXPECT_TRUE(ads.AM_Interstitial->IsLoaded()) << "the same interstitial, loaded again";
  EXPECT_NE(ads.AM_rewardedAd, firstRewarded) << "a new rewarded ad";
  ads.ShowInterstitial(PlaceholderName::PauseBtn);
  ASSERT_TRUE(screen().current());
  EXPECT_EQ(screen().current()->network, AdNetwork::Admob);
}

TEST_F(AdNetworksTest, AnAdOnScreenStillReportsAfterTheManagerIsGone) {
  KestoAdsManager& ads = startAds(world, kRewardedSpec);
  ads.ShowRewardedVideo(PlaceholderName::MainMenuRewarded, recorder());
  // The manager has to be gone before the ad ends, hence the frame in between. `ads` must not be
  // used after it.
  world.engine().destroy(ads.gameObject());
  world.frames(1);
  // The screen still accepts the end of the ad, but the stored callback went with the manager, so
  // nothing is paid.
  EXPECT_TRUE(screen().finish(AdEnd::Completed));
  EXPECT_TRUE(payments.empty());
}

TEST_F(AdNetworksTest, TestModeUsesSampleIdsOnlyForConfiguredIds) {
  // "app-7" and "inter-7" are configured, so sample ids take their place. The rewarded and Vexa
  // ids are left out and must be reported as missing, not filled in.
  KestoAdsManager& ads = startAds(world, {.banner = R"({"Enabled": true, "Network": ["Admob"]})",
                                          .ids = R"({"AdmobAppID": "app-7", "AdmobBannerID": "",
                                                     "AdmobInterstitialID": "inter-7"})",
                                          .testMode = true});
  EXPECT_EQ(platform::AdmobSdk::InitializedAppId(), KestoAdsManager::kAdmobTestAppID);
  EXPECT_TRUE(world.logged("AdmobBanner Id empty"));
  EXPECT_FALSE(ads.bannerView) << "no sample id stands in for a missing one";
  ASSERT_TRUE(ads.AM_Interstitial);
  EXPECT_EQ(ads.AM_Interstitial->adUnitId(), KestoAdsManager::kAdmobTestInterstitialID);
  EXPECT_TRUE(world.logged("Admob Rewarded ID Empty"));
  EXPECT_TRUE(world.logged("Vexa Ads ID Empty"));
  // Admob was the only banner network listed and it could not be set up, so no network is current.
  EXPECT_EQ(ads._currentBannerNetwork, AdNetworkName::NONE);
}

TEST_F(AdNetworksTest, OnlyTheFirstBannerNetworkIsSetUp) {
  KestoAdsManager& ads = startAds(
      world, {.banner = R"({"Enabled": true, "Position": "TopLeft", "Network": ["Vexa", "Admob"]})"});
  EXPECT_TRUE(world.logged("Admob Banner Ad not at No.1 in list"));
  EXPECT_FALSE(ads.bannerView);
  EXPECT_EQ(ads._currentBannerNetwork, AdNetworkName::VEXA);

  // With game time stopped and no frame run before the check, the banner can be visible only if
  // showBanner() acted immediately.
  world.engine().time().setTimeScale(0);
  ads.showBanner();
  EXPECT_TRUE(screen().bannerVisible(AdNetwork::Vexa)) << "a ready banner shows at once, even paused";
  EXPECT_EQ(platform::VexaAds::Banner::Position(), platform::VexaBannerPosition::TopLeft);
  ads.hideBanner();
  EXPECT_FALSE(screen().bannerVisible(AdNetwork::Vexa));
}

TEST_F(AdNetworksTest, AVexaBannerThatIsNotReadyWaitsOnGameTime) {
  testing_support::FakeHttpClient& http = world.fakeHttp();
  // The manager is set up by hand here so that the test can stop after exactly one frame, while
  // the banner is still loading.
  http.answerOk("AdsMediation/", mediationFile({.banner = R"({"Enabled": true, "Network": ["Vexa"]})"}));
  world.addHolder(DomainName::BRELLWICK_DOT_COM);
  KestoAdsManager& ads = world.addAds();
  world.frames(1);  // started: the banner's load completes in the next frame

  world.engine().time().setTimeScale(0);
  ads.showBanner();
  // The second call comes while the first is still waiting. Together they must show the banner
  // once, which the count at the end checks.
  ads.showBanner();
  // Two real seconds pass but no game time does, so the waiting banner must stay hidden although
  // its load has had frames to complete.
  world.runRealSeconds(2);
  EXPECT_FALSE(screen().bannerVisible(AdNetwork::Vexa));

  world.engine().time().setTimeScale(1);
  world.runRealSeconds(0.55);
  EXPECT_TRUE(screen().bannerVisible(AdNetwork::Vexa));
  int shown = 0;
  // The comparison adds 1 for a matching event and 0 for any other.
  for (const auto& event : world.engine().trace().events()) shown += event.details == "vexa banner shown";
  EXPECT_EQ(shown, 1);
}

TEST_F(AdNetworksTest, TheAdmobBannerFollowsShowHideAndDestroy) {
  KestoAdsManager& ads =
      startAds(world, {.banner = R"({"Enabled": true, "Position": "BottomRight", "Network": ["Admob"]})"});
  ASSERT_TRUE(ads.bannerView);
  EXPECT_EQ(ads.bannerView->position(), platform::AdmobAdPosition::BottomRight);
  // The file gives no "Size", so this is the size used by default.
  EXPECT_EQ(ads.bannerView->size(), platform::AdmobAdSize::Banner);
  ads.hideBanner();
  EXPECT_FALSE(screen().bannerVisible(AdNetwork::Admob));
  ads.showBanner();
  EXPECT_TRUE(screen().bannerVisible(AdNetwork::Admob));
  ads.destroyBanner();
  // Showing and hiding after the destroy must have no effect. The view object itself is still
  // there and only reports that it is destroyed.
  ads.showBanner();
  ads.hideBanner();
  EXPECT_FALSE(screen().bannerVisible(AdNetwork::Admob));
  EXPECT_TRUE(ads.bannerView->IsDestroyed());
}

TEST_F(AdNetworksTest, ShowsAreReportedToAnalytics) {
  KestoAdsManager& ads = startAds(world, kRewardedSpec);
  ads.ShowRewardedVideo(PlaceholderName::MainMenuRewarded, recorder());
  screen().finish(AdEnd::Completed);
  ads.ShowInterstitial(PlaceholderName::HomeBtn);
  screen().finish(AdEnd::Completed);
  // This video is not finished before the check, so its report must come from showing it and not
  // from its end.
  ads.ShowRewardedVideo(PlaceholderName::LvlSelectionRewarded, recorder());
  for (const char* event : {"analytics: showAdmobRewardedAds", "analytics: ShowVexaInterstitial",
                            "analytics: ShowVexaRewardedAds"})
    EXPECT_TRUE(world.engine().trace().contains(event)) << event;
}

}  // namespace
