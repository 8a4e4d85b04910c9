#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <future>
#include <regex>
#include <sstream>

#include "sdk/SdkWorld.h"
#include "support/ChildProcess.h"
#include "support/ConfigServer.h"
#include "support/Fixtures.h"
#include "support/SilentServer.h"
#include "support/TempDir.h"

namespace {

using testing_support::ConfigServer;
using testing_support::SilentServer;
using testing_support::TempDir;

constexpr const char* kServedAds = R"({"KestoLogs": true, "AllEnabled": true, "TestMode": false,
  "AdIDs": {"AdmobAppID": "app-3", "AdmobBannerID": "banner-3", "AdmobInterstitialID": "inter-3",
            "AdmobRewardedID": "rewarded-3", "VexaAppID": "vexa-3"},
  "AdType": {"BanerAd": {"Enabled": true, "Position": "Top", "Size": "Banner", "Network": ["Vexa"]},
             "Interstitial": {"placeholder": {"MainMenuPlay": {"Network": ["Admob", "Vexa"]}}},
             "Rewarded": {"placeholder": {"MainMenuRewarded": {"Network": ["Vexa"]}}}}})";
constexpr const char* kServedAnalytics =
    R"({"AnalyticsEnabled": true, "DebugMode": true, "AnalyticsIDs": {"FlurryID": "key-3"}})";

/// The trace of a headless run of the shipped game against `server`, with what differs between runs
/// (folders, ports, measured times) replaced by placeholders.
std::string startUpTrace(const std::string& server) {
  const TempDir dir;
  const testing_support::ProcessResult result =
      testing_support::runProcess(SQUADFIRE_RUNNER,
                                  {"--headless", "--trace", "--seed", "7", "--seconds", "2", "--profile",
                                   (dir.path() / "profile.db").string(), "--config-server", server},
                                  dir.path());
  std::string trace = std::regex_replace(result.out, std::regex(dir.path().string()), "DIR");
  return std::regex_replace(trace, std::regex(R"(127\.0\.0\.1(:| port )\d+)"), "127.0.0.1$1PORT");
}

std::string expectedTrace(const std::string& name) {
  std::ifstream in(testing_support::fixturesDir().parent_path() / "sdk" / "traces" / (name + ".trace"));
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The start-up downloads overlap, but what the player and the trace see must not change: every log
// line, event and outcome in the order it had when the downloads ran one after the other.
TEST(StartUpTraceTest, ServedRefusedAndSilentServersGiveTheTracesOfOneDownloadAfterTheOther) {
  ConfigServer served;
  served.serve(testing_support::kAdsPath, kServedAds);
  served.serve(testing_support::kAnalyticsPath, kServedAnalytics);
  const SilentServer refused(false);
  const SilentServer silent;
  ASSERT_TRUE(refused.bound() && silent.bound());

  // In parallel: the silent run takes the longest and the others need not wait for it.
  auto servedRun = std::async(std::launch::async, startUpTrace, served.baseUrl());
  auto refusedRun = std::async(std::launch::async, startUpTrace, refused.baseUrl());
  auto silentRun = std::async(std::launch::async, startUpTrace, silent.baseUrl());
  // The requests too: each address's random number is drawn in the same order as before. They now
  // travel together, so the server may see them in either order.
  std::string servedTrace = servedRun.get();
  std::vector<std::string> requests = served.requests();
  std::sort(requests.begin(), requests.end());
  for (const std::string& target : requests) servedTrace += "request: " + target + "\n";
  EXPECT_EQ(servedTrace, expectedTrace("served"));
  EXPECT_EQ(refusedRun.get(), expectedTrace("refused"));
  EXPECT_EQ(silentRun.get(), expectedTrace("silent"));
}

}  // namespace
