/*
 * Runs the scenario command "ads" and the expectation "ad" on a plain engine and checks their
 * outcomes and their effect on AdSimulation. The fixture looks both up by name in the global
 * ScenarioCommands registry and calls them with the engine and a list of words. The outcomes keep
 * two things apart: BadScript for words that make no valid step, and Failed for a valid step that
 * cannot be carried out.
 */
#include <gtest/gtest.h>

#include "platform/ads/AdScenarioCommands.h"
#include "platform/ads/AdSimulation.h"
#include "platform/core/Engine.h"
#include "platform/scenario/ScenarioCommands.h"

namespace platform {
namespace {

using Words = std::vector<std::string>;
using Kind = ScenarioOutcome::Kind;

class AdScenarioCommandsTest : public ::testing::Test {
 protected:
  // This runs before each test while the registry is global, so registering the same commands
  // again has to be harmless.
  void SetUp() override { registerAdScenarioCommands(); }

  ScenarioOutcome ads(const Words& words) {
    const ScenarioCommand* command = ScenarioCommands::global().command("ads");
    // A missing registration becomes an outcome with a message instead of a call through null.
    return command ? (*command)(engine, words) : ScenarioOutcome::badScript("ads is not registered");
  }
  ScenarioOutcome expectAd(const Words& words) {
    const ScenarioCommand* expectation = ScenarioCommands::global().expectation("ad");
    return expectation ? (*expectation)(engine, words) : ScenarioOutcome::badScript("ad is not registered");
  }
  AdSimulation& screen() { return engine.service<AdSimulation>(); }

  Engine engine;
};

TEST_F(AdScenarioCommandsTest, FillSwitchesOneNetworkAndKind) {
  EXPECT_EQ(ads({"fill", "kestoads", "interstitial", "off"}).kind, Kind::Ok);
  EXPECT_FALSE(screen().fills(AdNetwork::KestoAds, AdKind::Interstitial));
  EXPECT_TRUE(screen().fills(AdNetwork::KestoAds, AdKind::Rewarded));
  EXPECT_EQ(ads({"fill", "kestoads", "interstitial", "on"}).kind, Kind::Ok);
  EXPECT_TRUE(screen().fills(AdNetwork::KestoAds, AdKind::Interstitial));
}

TEST_F(AdScenarioCommandsTest, BadWordsAreBadScript) {
  // The rows cover no words, an unknown verb, a missing switch, an unknown network, kind or switch
  // word, and a "finish" with its ending missing, unknown or followed by an extra word.
  const Words cases[] = {
      {},
      {"load"},
      {"fill", "admob", "banner"},
      {"fill", "unity", "banner", "on"},
      {"fill", "admob", "video", "on"},
      {"fill", "admob", "banner", "yes"},
      {"finish"},
      {"finish", "done"},
      {"finish", "completed", "now"},
  };
  for (const Words& words : cases) {
    const ScenarioOutcome outcome = ads(words);
    EXPECT_EQ(outcome.kind, Kind::BadScript) << ::testing::PrintToString(words);
    EXPECT_FALSE(outcome.message.empty());
  }
  for (const Words& words :
       {Words{}, Words{"shown", "admob"}, Words{"shown", "admob", "popup"}, Words{"gone"}}) {
    EXPECT_EQ(expectAd(words).kind, Kind::BadScript) << ::testing::PrintToString(words);
  }
}

TEST_F(AdScenarioCommandsTest, FinishEndsTheAdOnScreenAndFailsWithoutOne) {
  const ScenarioOutcome none = ads({"finish", "completed"});
  EXPECT_EQ(none.kind, Kind::Failed);
  EXPECT_EQ(none.message, "expected an ad on screen found none");

  // It starts with a value other than the expected one, so Skipped at the end proves that the
  // close callback ran.
  AdEnd ended = AdEnd::Completed;
  screen().showFullScreen(AdNetwork::Vexa, AdKind::Rewarded, {{}, [&](AdEnd end) { ended = end; }});
  EXPECT_EQ(ads({"finish", "skipped"}).kind, Kind::Ok);
  EXPECT_EQ(ended, AdEnd::Skipped);
  EXPECT_FALSE(screen().current());
}

TEST_F(AdScenarioCommandsTest, ExpectationsCompareTheAdOnScreen) {
  EXPECT_EQ(expectAd({"none"}).kind, Kind::Ok);
  EXPECT_EQ(expectAd({"shown", "admob", "rewarded"}).message, "expected admob rewarded found none");

  screen().showFullScreen(AdNetwork::Admob, AdKind::Rewarded, {});
  EXPECT_EQ(expectAd({"shown", "admob", "rewarded"}).kind, Kind::Ok);
  // The network matches and only the kind differs, yet the message names both in full for each
  // side.
  EXPECT_EQ(expectAd({"shown", "admob", "interstitial"}).message,
            "expected admob interstitial found admob rewarded");
  EXPECT_EQ(expectAd({"none"}).message, "expected no ad found admob rewarded");
}

}  // namespace
}  // namespace platform
