/*
 * Checks the Vexa ads calls, which are static and name an ad by its placement, against the
 * simulated ad screen. The fixture initializes the SDK with a table of placement kinds and
 * registers one listener; cases then follow the path of Load, one engine frame, Show and finish().
 * The listener's strings give what a game would hear, while the "ad" trace lines give what
 * happened on screen. The last case leaves out Initialize and expects loads and shows to be
 * ignored.
 */
#include <gtest/gtest.h>

#include "platform/ads/AdSimulation.h"
#include "platform/ads/VexaAdsSdk.h"
#include "platform/core/Engine.h"
#include "platform/log/DebugLog.h"
#include "support/TraceLines.h"

namespace platform {
namespace {

using testing_support::traceLines;
using Strings = std::vector<std::string>;

// Turns callbacks into strings, so that a whole exchange is compared at once, order included. The
// error text is dropped to keep the expectations free of its wording.
class RecordingListener : public VexaAdsListener {
 public:
  void OnVexaAdsReady(const std::string& placement) override { reports.push_back("ready " + placement); }
  void OnVexaAdsDidError(const std::string&) override { reports.push_back("error"); }
  void OnVexaAdsDidStart(const std::string& placement) override { reports.push_back("start " + placement); }
  void OnVexaAdsDidFinish(const std::string& placement, VexaShowResult result) override {
    reports.push_back("finish " + placement + " " + std::string(vexaShowResultName(result)));
  }
  Strings reports;
};

class VexaAdsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // "video" is the default placement, the one Show() uses when called without a name. It is
    // missing from the table of kinds, which makes it an interstitial. The flag is the test mode
    // that IsTestMode() gives back.
    VexaAds::Initialize(
        "game-7", true,
        {"video",
         {{"rewardedVideo", AdKind::Rewarded}, {"Banner", AdKind::Banner}, {"banner", AdKind::Banner}}});
    VexaAds::SetListener(&listener);
  }
  AdSimulation& screen() { return engine.service<AdSimulation>(); }
  // Brings a placement to the ready state. The reports are cleared after the frame, because
  // "ready" arrives during it and would otherwise head the next expectation.
  void loadReady(const std::string& placement) {
    VexaAds::Load(placement);
    engine.runFrame();
    listener.reports.clear();
  }

  Engine engine;
  RecordingListener listener;
};

TEST_F(VexaAdsTest, PlacementKindsDecideFillAndTrace) {
  // The lookup is exact about case: "BANNER" matches neither banner entry and falls back to
  // Interstitial, as "video" does.
  const std::pair<const char*, AdKind> cases[] = {{"rewardedVideo", AdKind::Rewarded},
                                                  {"Banner", AdKind::Banner},
                                                  {"banner", AdKind::Banner},
                                                  {"video", AdKind::Interstitial},
                                                  {"BANNER", AdKind::Interstitial}};
  for (const auto& [placement, kind] : cases) EXPECT_EQ(VexaAds::kindOf(placement), kind) << placement;
}

TEST_F(VexaAdsTest, LoadReportsReadyNextFrameOrAnErrorWithoutFill) {
  // Only the rewarded kind loses its fill, so "rewardedVideo" gives an error while "video", an
  // interstitial, still loads. The reports follow the order of the Load calls.
  screen().setFill(AdNetwork::Vexa, AdKind::Rewarded, false);
  VexaAds::Load("video");
  VexaAds::Load("rewardedVideo");
  EXPECT_FALSE(VexaAds::IsReady("video"));
  engine.runFrame();
  EXPECT_TRUE(VexaAds::IsReady("video"));
  EXPECT_FALSE(VexaAds::IsReady("rewardedVideo"));
  EXPECT_EQ(listener.reports, (Strings{"ready video", "error"}));
  EXPECT_TRUE(VexaAds::IsTestMode());
}

TEST_F(VexaAdsTest, ShowReportsStartThenTheResultTheAdEndedWith) {
  const std::pair<AdEnd, const char*> cases[] = {
      {AdEnd::Completed, "Finished"}, {AdEnd::Skipped, "Skipped"}, {AdEnd::Failed, "Failed"}};
  for (const auto& [end, result] : cases) {
    // The show in the previous pass consumed the placement, so it is loaded again, which also
    // empties the reports.
    loadReady("video");
    VexaAds::Show();
    EXPECT_FALSE(VexaAds::IsReady("video")) << "a show consumes the placement";
    screen().finish(end);
    EXPECT_EQ(listener.reports, (Strings{"start video", std::string("finish video ") + result}));
  }
}

TEST_F(VexaAdsTest, RewardedVideoTracesItsRewardBeforeTheCloseAndTheFinishedReport) {
  loadReady("rewardedVideo");
  VexaAds::Show("rewardedVideo");
  screen().finish(AdEnd::Completed);
  EXPECT_EQ(traceLines(engine.trace(), "ad"),
            (Strings{"ad: vexa rewarded shown", "ad: vexa rewarded reward", "ad: vexa rewarded closed"}));
  // The listener has no callback for the reward, so the game learns of it from the Finished
  // result.
  EXPECT_EQ(listener.reports, (Strings{"start rewardedVideo", "finish rewardedVideo Finished"}));
}

TEST_F(VexaAdsTest, ShowThatCannotHappenFinishesAsFailedAtOnce) {
  // No "start" is reported. The finish comes within the call, before a frame has run.
  VexaAds::Show("video");  // not loaded
  EXPECT_EQ(listener.reports, Strings{"finish video Failed"});
  loadReady("rewardedVideo");
  screen().showFullScreen(AdNetwork::Admob, AdKind::Interstitial, {});
  VexaAds::Show("rewardedVideo");  // another ad on screen
  EXPECT_EQ(listener.reports, Strings{"finish rewardedVideo Failed"});
  // A refused show does not consume the placement.
  EXPECT_TRUE(VexaAds::IsReady("rewardedVideo"));
}

TEST_F(VexaAdsTest, ClearedListenerHearsNothingLater) {
  {
    RecordingListener leaving;
    VexaAds::SetListener(&leaving);
    VexaAds::Load("video");
    // The listener dies at the end of this block while a load is pending. Without this call the
    // frame below would report to a destroyed object.
    VexaAds::SetListener(nullptr);
  }
  engine.runFrame();  // the load completes after the listener is gone
  EXPECT_TRUE(VexaAds::IsReady("video"));
}

TEST_F(VexaAdsTest, BannerShowsForAReadyPlacementAndHidesWithoutBeingDestroyed) {
  // Showing a banner that is not loaded gives an error, not a failed finish as a full-screen ad
  // does.
  VexaAds::Banner::Show("Banner");
  EXPECT_EQ(listener.reports, Strings{"error"});
  loadReady("Banner");
  VexaAds::Banner::SetPosition(VexaBannerPosition::TopRight);
  VexaAds::Banner::Show("Banner");
  VexaAds::Banner::Hide();
  // No new load is needed: hiding keeps the banner, whereas a full-screen show consumes its
  // placement. The position set earlier also survives.
  VexaAds::Banner::Show("Banner");
  EXPECT_EQ(VexaAds::Banner::Position(), VexaBannerPosition::TopRight);
  EXPECT_EQ(traceLines(engine.trace(), "ad"),
            (Strings{"ad: vexa banner shown", "ad: vexa banner hidden", "ad: vexa banner shown"}));
}

TEST(VexaAdsBeforeInitialize, IgnoresLoadsAndShows) {
  Engine engine;
  CapturingLogSink log;
  RecordingListener listener;
  // The listener is registered even without Initialize, so an empty list of reports means that the
  // calls were ignored, not that nobody was listening.
  VexaAds::SetListener(&listener);
  VexaAds::Load("video");
  engine.runFrame();
  VexaAds::Show("video");
  EXPECT_FALSE(VexaAds::IsInitialized());
  EXPECT_FALSE(VexaAds::IsReady("video"));
  EXPECT_TRUE(listener.reports.empty());
  EXPECT_TRUE(log.contains("before Initialize"));
  // The listener is a local, so its pointer is withdrawn before it goes out of scope.
  VexaAds::SetListener(nullptr);
}

}  // namespace
}  // namespace platform
