/*
 * Checks the reports and trace lines that AdMob-style ads give while they load, show and end, with
 * a simulated screen in place of real ads. A typical case builds an ad with std::make_shared, asks
 * for a load, runs one engine frame so that the outcome arrives, shows the ad and ends it through
 * the screen's finish(). Results are read from two places: the journal, filled by the callbacks of
 * observed rewarded ads, and the "ad" lines of the engine's trace. The SDK calls act on the
 * fixture's engine, and the last case has none and expects silence.
 */
#include <gtest/gtest.h>

#include "platform/ads/AdSimulation.h"
#include "platform/ads/AdmobSdk.h"
#include "platform/core/Engine.h"
#include "platform/log/DebugLog.h"
#include "support/TraceLines.h"

namespace platform {
namespace {

using testing_support::traceLines;
using Strings = std::vector<std::string>;

class AdmobSdkTest : public ::testing::Test {
 protected:
  AdSimulation& screen() { return engine.service<AdSimulation>(); }

  /// A rewarded ad whose every report writes "label:report" into the journal.
  std::shared_ptr<AdmobRewardedAd> observedRewarded(const std::string& label) {
    // The callbacks copy the label and capture the fixture, but not the ad. The returned pointer
    // is therefore the sole owner here, and dropping it really lets the ad go unless a show holds
    // on to it.
    auto ad = std::make_shared<AdmobRewardedAd>("rewarded-unit");
    ad->OnAdLoaded = [this, label](const std::string&) { note(label, "loaded"); };
    ad->OnAdFailedToLoad = [this, label](const std::string&) { note(label, "failedToLoad"); };
    ad->OnAdOpening = [this, label] { note(label, "opening"); };
    ad->OnAdFailedToShow = [this, label](const std::string&) { note(label, "failedToShow"); };
    ad->OnUserEarnedReward = [this, label](const std::string& type, double amount) {
      // The amount is cut to a whole number, so a reward of type "Reward" and amount 1.0 is noted
      // as "reward Reward 1".
      note(label, "reward " + type + " " + std::to_string(static_cast<int>(amount)));
    };
    ad->OnAdClosed = [this, label] { note(label, "closed"); };
    return ad;
  }
  void note(const std::string& label, const std::string& report) { journal.push_back(label + ":" + report); }

  Engine engine;
  Strings journal;
};

TEST_F(AdmobSdkTest, InitializeRecordsTheAppId) {
  EXPECT_FALSE(AdmobSdk::InitializedAppId());
  AdmobSdk::Initialize("app-1");
  EXPECT_EQ(AdmobSdk::InitializedAppId(), "app-1");
}

TEST_F(AdmobSdkTest, InterstitialLoadsNextFrameAndShowConsumesIt) {
  auto ad = std::make_shared<AdmobInterstitialAd>("unit-1");
  std::string loadedInfo;
  ad->OnAdLoaded = [&](const std::string& info) { loadedInfo = info; };
  ad->LoadAd();
  // The load is still pending here, since its outcome comes with the next frame.
  EXPECT_FALSE(ad->IsLoaded());
  engine.runFrame();
  EXPECT_TRUE(ad->IsLoaded());
  EXPECT_NE(loadedInfo.find("unit-1"), std::string::npos);

  ad->Show();
  // The ad is spent as soon as it goes on screen, before finish() ends it.
  EXPECT_FALSE(ad->IsLoaded());
  EXPECT_EQ(screen().current()->kind, AdKind::Interstitial);
  screen().finish(AdEnd::Completed);
  EXPECT_EQ(traceLines(engine.trace(), "ad"),
            (Strings{"ad: admob interstitial shown", "ad: admob interstitial closed"}));
}

TEST_F(AdmobSdkTest, NoFillReportsFailedToLoad) {
  // Fill is set per network and kind. It is turned off before the load, so the frame brings
  // failedToLoad and no "loaded" beside it.
  screen().setFill(AdNetwork::Admob, AdKind::Rewarded, false);
  auto ad = observedRewarded("a");
  ad->LoadAd();
  engine.runFrame();
  EXPECT_FALSE(ad->IsLoaded());
  EXPECT_EQ(journal, Strings{"a:failedToLoad"});
}

TEST_F(AdmobSdkTest, RewardedWatchedToTheEndReportsOpeningRewardThenClose) {
  auto ad = observedRewarded("a");
  ad->LoadAd();
  engine.runFrame();
  ad->Show();
  screen().finish(AdEnd::Completed);
  EXPECT_EQ(journal, (Strings{"a:loaded", "a:opening", "a:reward Reward 1", "a:closed"}));
}

TEST_F(AdmobSdkTest, RewardedEndsWithoutRewardWhenSkippedAndAsAShowFailureWhenFailed) {
  // A show uses up its ad, so both passes build and load a new one and begin with an empty
  // journal.
  for (AdEnd end : {AdEnd::Skipped, AdEnd::Failed}) {
    journal.clear();
    auto ad = observedRewarded("a");
    ad->LoadAd();
    engine.runFrame();
    ad->Show();
    screen().finish(end);
    // A skipped ad closes without a reward. A failed one reports failedToShow although "opening"
    // was already heard, and no "closed" follows it.
    const std::string last = end == AdEnd::Skipped ? "a:closed" : "a:failedToShow";
    EXPECT_EQ(journal, (Strings{"a:loaded", "a:opening", last}));
  }
}

TEST_F(AdmobSdkTest, ReplacedRewardedAdOnScreenStillReports) {
  auto ad = observedRewarded("old");
  ad->LoadAd();
  engine.runFrame();
  ad->Show();
  // This assignment drops the case's pointer to the old ad while it is on screen. Its reward and
  // close can still arrive because the running show keeps what it needs.
  ad = observedRewarded("new");  // the game requests the next one while the old one plays
  ad->LoadAd();
  engine.runFrame();
  screen().finish(AdEnd::Completed);
  EXPECT_EQ(journal,
            (Strings{"old:loaded", "old:opening", "new:loaded", "old:reward Reward 1", "old:closed"}));
  // Ending the old ad's show must not use up the new ad, which was loaded in the meantime.
  EXPECT_TRUE(ad->IsLoaded());
}

TEST_F(AdmobSdkTest, AdDroppedBeforeItsLoadCompletesHearsNothing) {
  auto ad = observedRewarded("a");
  ad->LoadAd();
  // Unlike a show, a pending load does not keep the ad alive, so the frame finds nobody to report
  // to.
  ad.reset();
  engine.runFrame();
  EXPECT_TRUE(journal.empty());
}

TEST_F(AdmobSdkTest, ShowFailsWithoutALoadedAdOrWhileAnotherAdIsOnScreen) {
  auto ad = observedRewarded("a");
  // Nothing was loaded, so the failure is reported inside the call, with no frame run.
  ad->Show();
  EXPECT_EQ(journal, Strings{"a:failedToShow"});

  ad->LoadAd();
  engine.runFrame();
  // Both networks share one full-screen slot, so a Vexa ad is enough to block an AdMob one.
  screen().showFullScreen(AdNetwork::Vexa, AdKind::Interstitial, {});
  journal.clear();
  ad->Show();
  EXPECT_EQ(journal, Strings{"a:failedToShow"});
  EXPECT_TRUE(ad->IsLoaded()) << "a refused show keeps the ad";
}

TEST_F(AdmobSdkTest, AdNotHeldBySharedPointerIsRefusedNotFollowed) {
  CapturingLogSink log;
  // An ad on the stack has no shared owner that a later completion could check, so the load is
  // refused with a log line and the ad stays unloaded.
  AdmobInterstitialAd ad("unit-1");
  ad.LoadAd();
  engine.runFrame();
  EXPECT_FALSE(ad.IsLoaded());
  EXPECT_TRUE(log.contains("must be held by std::shared_ptr"));
}

TEST_F(AdmobSdkTest, BannerAppearsOnceLoadedAndFollowsShowHideUntilDestroyed) {
  auto banner =
      std::make_shared<AdmobBannerView>("banner-unit", AdmobAdSize::SmartBanner, AdmobAdPosition::Bottom);
  // Hiding before the load is remembered: the banner loads in the next frame but stays off the
  // screen.
  banner->Hide();
  banner->LoadAd();
  engine.runFrame();
  EXPECT_FALSE(screen().bannerVisible(AdNetwork::Admob)) << "hidden before it loaded";
  banner->Show();
  banner->Hide();
  banner->Show();
  // Destroying a visible banner takes it down, which gives the second "hidden" line. The Show and
  // LoadAd after it add nothing, so the trace ends at four lines.
  banner->Destroy();
  banner->Show();
  banner->LoadAd();
  engine.runFrame();
  EXPECT_TRUE(banner->IsDestroyed());
  EXPECT_EQ(traceLines(engine.trace(), "ad"), (Strings{"ad: admob banner shown", "ad: admob banner hidden",
                                                       "ad: admob banner shown", "ad: admob banner hidden"}));
}

TEST_F(AdmobSdkTest, BannerWithoutFillNeverAppears) {
  screen().setFill(AdNetwork::Admob, AdKind::Banner, false);
  auto banner = std::make_shared<AdmobBannerView>("banner-unit", AdmobAdSize::Banner, AdmobAdPosition::Top);
  std::string failure;
  banner->OnAdFailedToLoad = [&](const std::string& message) { failure = message; };
  banner->LoadAd();
  engine.runFrame();
  // Asking for the banner after a failed load leaves the screen without one.
  banner->Show();
  EXPECT_FALSE(screen().bannerVisible(AdNetwork::Admob));
  EXPECT_FALSE(failure.empty());
}

// A plain TEST has no fixture and so no engine. Here even failedToShow stays quiet, although an
// unloaded ad reports it when an engine exists.
TEST(AdmobWithoutEngine, CallsDoNothing) {
  auto ad = std::make_shared<AdmobRewardedAd>("unit");
  bool reported = false;
  ad->OnAdFailedToShow = [&](const std::string&) { reported = true; };
  AdmobSdk::Initialize("app");
  ad->LoadAd();
  ad->Show();
  EXPECT_FALSE(reported);
  EXPECT_FALSE(AdmobSdk::InitializedAppId());
}

}  // namespace
}  // namespace platform
