/*
 * Tests the simulated ad screen: loads that complete in a later frame, the single full-screen
 * slot, the reports an ad makes when it ends, and banner visibility. An ad runs from
 * showFullScreen to its end, which comes from finish() or, outside scenario runs, by itself after
 * some seconds of real time. It reports through a reward and a close callback, which the tests
 * write into a list to compare what came and in which order. Loops over cases that change ad state
 * build a new Engine each time, so that no fill setting, ad or trace line carries over.
 */
#include <gtest/gtest.h>

#include "platform/ads/AdSimulation.h"
#include "platform/core/Engine.h"
#include "platform/core/LaunchOptions.h"
#include "platform/time/Time.h"
#include "support/TraceLines.h"

namespace platform {
namespace {

using testing_support::traceLines;
using Strings = std::vector<std::string>;

class AdSimulationTest : public ::testing::Test {
 protected:
  AdSimulation& screen() { return engine.service<AdSimulation>(); }
  void runFrames(int count) {
    for (int i = 0; i < count; ++i) engine.runFrame();
  }
  /// Shows an ad whose reports write into `journal`.
  bool show(AdNetwork network, AdKind kind) {
    // The first callback is the reward report and the second the close report with the way the ad
    // ended. The result is false when the screen refuses the ad.
    return screen().showFullScreen(network, kind,
                                   {[this] { journal.push_back("reward"); },
                                    [this](AdEnd end) { journal.push_back(std::string(adEndName(end))); }});
  }

  Engine engine;
  Strings journal;
};

TEST_F(AdSimulationTest, LoadCompletesInTheNextFrameByTheFillSettingOfThatMoment) {
  struct Case {
    bool fillAtRequest;
    bool fillAtCompletion;
    bool expected;
  };
  // The last two pairs decide it: filled at the request but not at completion gives false, and the
  // reverse gives true, so the setting at the request has no effect.
  for (const Case& c : {Case{true, true, true}, Case{false, false, false}, Case{true, false, false},
                        Case{false, true, true}}) {
    Engine fresh;
    AdSimulation& ads = fresh.service<AdSimulation>();
    fresh.runFrame();
    ads.setFill(AdNetwork::Vexa, AdKind::Rewarded, c.fillAtRequest);
    // The optional stays empty until the callback runs, which tells "not reported yet" from
    // "reported as not filled".
    std::optional<bool> result;
    ads.scheduleLoad(AdNetwork::Vexa, AdKind::Rewarded, [&](bool filled) { result = filled; });
    ads.setFill(AdNetwork::Vexa, AdKind::Rewarded, c.fillAtCompletion);
    EXPECT_FALSE(result);
    fresh.runFrame();
    EXPECT_EQ(result, c.expected) << c.fillAtRequest << " then " << c.fillAtCompletion;
  }
}

TEST_F(AdSimulationTest, FillIsPerNetworkAndKind) {
  screen().setFill(AdNetwork::Admob, AdKind::Banner, false);
  EXPECT_FALSE(screen().fills(AdNetwork::Admob, AdKind::Banner));
  EXPECT_TRUE(screen().fills(AdNetwork::Admob, AdKind::Interstitial));
  EXPECT_TRUE(screen().fills(AdNetwork::Vexa, AdKind::Banner));
}

TEST_F(AdSimulationTest, LoadRequestedByACompletionWaitsForTheFrameAfter) {
  std::vector<std::uint64_t> completedIn;
  // A load scheduled inside a completion must not be handled in the same pass, or a caller that
  // keeps asking again would never let the frame end. The first load completes in frame 1 and the
  // nested one in frame 2.
  screen().scheduleLoad(AdNetwork::Admob, AdKind::Interstitial, [&](bool) {
    completedIn.push_back(engine.time().frameCount());
    screen().scheduleLoad(AdNetwork::Admob, AdKind::Interstitial,
                          [&](bool) { completedIn.push_back(engine.time().frameCount()); });
  });
  runFrames(3);
  EXPECT_EQ(completedIn, (std::vector<std::uint64_t>{1, 2}));
}

TEST_F(AdSimulationTest, OneFullScreenAdAtATime) {
  ASSERT_TRUE(show(AdNetwork::Admob, AdKind::Interstitial));
  EXPECT_FALSE(show(AdNetwork::Vexa, AdKind::Rewarded));
  ASSERT_TRUE(screen().current());
  EXPECT_EQ(screen().current()->network, AdNetwork::Admob);

  // Finishing frees the slot: nothing is current, a second finish() finds no ad and returns false,
  // and the ad type refused before can now be shown.
  EXPECT_TRUE(screen().finish(AdEnd::Skipped));
  EXPECT_FALSE(screen().current());
  EXPECT_FALSE(screen().finish(AdEnd::Skipped));
  EXPECT_TRUE(show(AdNetwork::Vexa, AdKind::Rewarded));
  EXPECT_FALSE(screen().showFullScreen(AdNetwork::Vexa, AdKind::Banner, {}));
}

TEST_F(AdSimulationTest, FinishReportsRewardBeforeCloseForCompletedRewardedOnly) {
  struct Case {
    AdKind kind;
    AdEnd end;
    Strings reports;
    Strings trace;
  };
  // Only a completed rewarded ad earns the reward, and it is reported before the close. The trace
  // says "closed" for all endings, so a skipped and a failed ad differ only in what the callback
  // receives.
  const Case cases[] = {
      {AdKind::Rewarded,
       AdEnd::Completed,
       {"reward", "completed"},
       {"ad: vexa rewarded shown", "ad: vexa rewarded reward", "ad: vexa rewarded closed"}},
      {AdKind::Rewarded,
       AdEnd::Skipped,
       {"skipped"},
       {"ad: vexa rewarded shown", "ad: vexa rewarded closed"}},
      {AdKind::Rewarded, AdEnd::Failed, {"failed"}, {"ad: vexa rewarded shown", "ad: vexa rewarded closed"}},
      {AdKind::Interstitial,
       AdEnd::Completed,
       {"completed"},
       {"ad: vexa interstitial shown", "ad: vexa interstitial closed"}},
  };
  for (const Case& c : cases) {
    Engine fresh;
    Strings reports;
    fresh.service<AdSimulation>().showFullScreen(
        AdNetwork::Vexa, c.kind,
        {[&] { reports.push_back("reward"); },
         [&](AdEnd end) { reports.push_back(std::string(adEndName(end))); }});
    fresh.service<AdSimulation>().finish(c.end);
    EXPECT_EQ(reports, c.reports) << adEndName(c.end);
    EXPECT_EQ(traceLines(fresh.trace(), "ad"), c.trace) << adEndName(c.end);
  }
}

TEST_F(AdSimulationTest, ACloseReportMayShowTheNextAd) {
  // The slot has to be free before the close report goes out, or the ad shown inside the callback
  // would be refused. It must not be cleared after the callback either, since that would remove
  // the new ad.
  screen().showFullScreen(
      AdNetwork::Admob, AdKind::Interstitial,
      {{}, [this](AdEnd) {
         journal.push_back(show(AdNetwork::Vexa, AdKind::Interstitial) ? "shown" : "refused");
       }});
  screen().finish(AdEnd::Completed);
  EXPECT_EQ(journal, Strings{"shown"});
  EXPECT_EQ(screen().current()->network, AdNetwork::Vexa);
}

TEST_F(AdSimulationTest, OutsideScenariosAdsEndByThemselvesOnRealTime) {
  struct Case {
    AdKind kind;
    // 180 frames are 3 s for an interstitial, and 300 frames are 5 s for a rewarded ad.
    int frames;  // at 60 frames per second
  };
  for (const Case& c : {Case{AdKind::Interstitial, 180}, Case{AdKind::Rewarded, 300}}) {
    Engine fresh;
    fresh.runFrame();
    fresh.time().setTimeScale(0);  // a paused game must not hold the ad on screen
    Strings reports;
    fresh.service<AdSimulation>().showFullScreen(
        AdNetwork::Admob, c.kind,
        {[&] { reports.push_back("reward"); },
         [&](AdEnd end) { reports.push_back(std::string(adEndName(end))); }});
    // The ad must still be there one frame before its time and gone with the next, which pins the
    // duration to the frame.
    for (int i = 0; i < c.frames - 1; ++i) fresh.runFrame();
    EXPECT_TRUE(fresh.service<AdSimulation>().current()) << adKindName(c.kind);
    fresh.runFrame();
    EXPECT_FALSE(fresh.service<AdSimulation>().current()) << adKindName(c.kind);
    EXPECT_EQ(reports, c.kind == AdKind::Rewarded ? (Strings{"reward", "completed"}) : Strings{"completed"});
  }
}

TEST_F(AdSimulationTest, InScenarioRunsAnAdWaitsForFinish) {
  // The option is set before the ad is shown. The 1200 frames that follow are 20 s, four times
  // what a rewarded ad lasts outside a scenario.
  engine.launchOptions().set("scenario", "true");
  show(AdNetwork::Admob, AdKind::Rewarded);
  runFrames(60 * 20);
  EXPECT_TRUE(screen().current());
  EXPECT_TRUE(journal.empty());
}

TEST_F(AdSimulationTest, BannerTraceTellsChangesOnly) {
  screen().setBannerVisible(AdNetwork::Vexa, true);
  screen().setBannerVisible(AdNetwork::Vexa, true);
  // This banner was not visible, so hiding it changes nothing and writes no line. With the
  // repeated show above, four calls leave two lines in the trace.
  screen().setBannerVisible(AdNetwork::Admob, false);
  screen().setBannerVisible(AdNetwork::Vexa, false);
  EXPECT_EQ(traceLines(engine.trace(), "ad"), (Strings{"ad: vexa banner shown", "ad: vexa banner hidden"}));
  EXPECT_FALSE(screen().bannerVisible(AdNetwork::Vexa));
}

TEST(AdNames, RoundTripAndRejectUnknown) {
  for (AdNetwork network : {AdNetwork::Admob, AdNetwork::Vexa, AdNetwork::KestoAds}) {
    // A name that failed to parse would not compare equal, so this checks both that parsing
    // succeeds and that it gives the same network back.
    EXPECT_EQ(parseAdNetwork(adNetworkName(network)), network);
  }
  for (AdKind kind : {AdKind::Interstitial, AdKind::Rewarded, AdKind::Banner}) {
    EXPECT_EQ(parseAdKind(adKindName(kind)), kind);
  }
  for (AdEnd end : {AdEnd::Completed, AdEnd::Skipped, AdEnd::Failed})
    EXPECT_EQ(parseAdEnd(adEndName(end)), end);
  // Parsing is case-sensitive: "admob" is the accepted spelling.
  EXPECT_FALSE(parseAdNetwork("AdMob"));
  EXPECT_FALSE(parseAdKind(""));
}

}  // namespace
}  // namespace platform
