/*
 * Runs the ads manager's start-up against a loopback server and checks where its configuration
 * comes from and what is applied. The fixture ships a local file, points a holder at the server
 * and runs one frame, after which the tests read the manager's fields and the log. A 404 or a
 * time-out leads to the shipped file, while an answer that cannot be used is reported and leaves
 * ads off without trying that file. A file that switches ads off, or a malformed shipped one, is
 * replaced by an empty configuration.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

#include "platform/ads/AdmobSdk.h"
#include "platform/backend/CurlHttpClient.h"
#include "platform/core/Random.h"
#include "sdk/SdkWorld.h"
#include "sdk/ads/AdMediationServerController.h"
#include "support/ConfigServer.h"
#include "support/SilentServer.h"

namespace {

using platform::LogLevel;
using testing::ElementsAre;
using testing_support::ConfigServer;
using testing_support::kAdsPath;
using testing_support::SdkWorld;

// Enables ads, unlike the manager's state when nothing is applied, so _AllEnabled shows whether
// this file was used. Its test mode also means that "shipped-app" is not the app ID the manager
// ends up with.
constexpr const char* kShippedFile = R"({"KestoLogs": true, "AllEnabled": true, "TestMode": true,
  "AdIDs": {"AdmobAppID": "shipped-app"},
  "AdType": {"Interstitial": {"placeholder": {"MainMenuPlay": {"Network": ["Admob"]}}}}})";

/// The ads manager started against a loopback configuration server.
class MediationConfigurationTest : public ::testing::Test {
 protected:
  // Ships the file and adds the holder before the ads manager, so both are in place when the frame
  // runs the download. Without a prior serve() call the server answers 404, which makes the
  // shipped file the default outcome.
  KestoAdsManager& start(DomainName domain = DomainName::BRELLWICK_DOT_COM) {
    world.ship("AdsData", kShippedFile);
    world.addHolder(domain, server.baseUrl());
    KestoAdsManager& ads = world.addAds();
    world.frames(1);
    return ads;
  }
  // Counts lines at Error level only, so the same text logged at another level does not add to the
  // result.
  int errorsContaining(std::string_view fragment) const {
    int found = 0;
    for (const auto& line : world.logs().lines())
      if (line.level == LogLevel::Error && line.message.find(fragment) != std::string::npos) ++found;
    return found;
  }

  // Declared before the world so that it is destroyed after it: the server outlives the engine
  // that sends requests to it.
  ConfigServer server;
  SdkWorld world;
};

// Stopping for lack of a domain is different from a failed download: the shipped file is not read
// either, so the formats stay unset and the logs keep their initial state.
TEST_F(MediationConfigurationTest, WithoutADomainNothingIsReadAndAdsStayOff) {
  KestoAdsManager& ads = start(DomainName::NONE);
  EXPECT_EQ(errorsContaining("Dear Developer Select Domain Name For Cross Promotion"), 1);
  EXPECT_TRUE(server.requests().empty()) << "an override never stands in for a missing domain";
  EXPECT_FALSE(world.logged("jsonString: "));
  EXPECT_FALSE(ads._AllEnabled);
  EXPECT_TRUE(ads._KestoLogs);
  EXPECT_FALSE(ads._kestoAdType);
}

TEST_F(MediationConfigurationTest, NotFoundOnServerFallsBackToTheShippedFile) {
  KestoAdsManager& ads = start();
  EXPECT_TRUE(world.logged("Package Name: com.kesto.squadfire.json not Found On Server"));
  EXPECT_EQ(errorsContaining("404"), 1);
  EXPECT_TRUE(world.logged("jsonString: {\"KestoLogs\""));
  EXPECT_TRUE(ads._AllEnabled);
  ASSERT_TRUE(ads._kestoAdNetworkIDS);
  EXPECT_EQ(ads._kestoAdNetworkIDS->_admobAppID, KestoAdsManager::kAdmobTestAppID) << "test mode, first use";
}

TEST_F(MediationConfigurationTest, ABodyThatIsNotJsonIsReportedAndTheShippedFileIsNotUsed) {
  server.serve(kAdsPath, "<html>maintenance</html>");
  KestoAdsManager& ads = start();
  EXPECT_TRUE(world.logged("AllDataJson: <html>maintenance</html>"));
  EXPECT_EQ(errorsContaining("Error in json response format"), 1);
  // This line is logged when the shipped file is read, so its absence shows that there was no
  // fallback.
  EXPECT_FALSE(world.logged("jsonString: "));
  EXPECT_FALSE(ads._AllEnabled);
  EXPECT_FALSE(ads._kestoAdType);
}

// The file turns the logs off before ads are found to be disabled, and the empty configuration
// then turns them on again. That order explains why the first message is logged, the second is
// lost, and _KestoLogs is true at the end.
TEST_F(MediationConfigurationTest, AdsOffAppliesTheEmptyConfigurationWhichSwitchesTheLogsOn) {
  server.serve(kAdsPath, R"({"KestoLogs": false, "AllEnabled": false, "TestMode": true})");
  KestoAdsManager& ads = start();
  EXPECT_TRUE(world.logged("KestoLogs are Disabled From Server Side"));
  EXPECT_FALSE(world.logged("Ads are Disabled From Server Side")) << "written while the logs were off";
  EXPECT_TRUE(ads._KestoLogs);
  EXPECT_FALSE(ads._AllEnabled);
  EXPECT_FALSE(ads._TestMode);
  ASSERT_TRUE(ads._kestoAdNetworkIDS && ads._kestoAdType);
  EXPECT_EQ(ads._kestoAdNetworkIDS->_admobAppID, "");
  EXPECT_EQ(ads._kestoAdNetworkIDS->_MopubRewardedID, "");
  // In the empty configuration most checked IDs are empty texts, but this one is unset, so callers
  // must tell the two states apart.
  EXPECT_FALSE(ads._kestoAdNetworkIDS->_VungleAppID);
  EXPECT_TRUE(ads._kestoAdType->_kestoInterstitialMediation._placeHolder.empty());
  EXPECT_FALSE(ads._kestoAdType->_kestoBannerMediation._isEnabled);

  // The refusal can be seen in the log only because the empty configuration switched the logs back
  // on.
  ads.ShowInterstitial(PlaceholderName::MainMenuPlay);
  EXPECT_TRUE(world.logged("KestoLogsManager: KestoAdsManager: Ads are disabled From Server"));
}

TEST_F(MediationConfigurationTest, WithoutAdTypeIdsAndFlagsApplyButNoNetworkStarts) {
  server.serve(kAdsPath, R"({"KestoLogs": true, "AllEnabled": true, "TestMode": false,
                             "AdIDs": {"AdmobAppID": "app-1", "VexaAppID": "vexa-1"}})");
  KestoAdsManager& ads = start();
  EXPECT_TRUE(ads._AllEnabled);
  ASSERT_TRUE(ads._kestoAdNetworkIDS);
  EXPECT_EQ(ads._kestoAdNetworkIDS->_vexaAppID, "vexa-1");
  // An ID that the file leaves out stays unset; it does not become an empty text.
  EXPECT_FALSE(ads._kestoAdNetworkIDS->_fbBannerID);
  EXPECT_FALSE(ads._kestoAdType);
  // The IDs alone start nothing: "app-1" and "vexa-1" are stored, yet neither network is
  // initialised without an AdType section.
  EXPECT_FALSE(platform::AdmobSdk::InitializedAppId());
  EXPECT_FALSE(platform::VexaAds::IsInitialized());

  // A request without formats must not fail: it finds no placement.
  ads.ShowRewardedVideo(PlaceholderName::MainMenuRewarded, [](const std::string&, const std::string&) {});
  EXPECT_TRUE(world.logged("ShowRewardedVideo(): PlaceholderName MainMenuRewarded Not Found"));
}

TEST_F(MediationConfigurationTest, AServerThatNeverAnswersTimesOutToTheShippedFile) {
  testing_support::SilentServer silent;
  // Replaces the client before the ads manager is added, so that the download uses these limits.
  // The 200 ms total keeps the wait for the silent server short. The fixture's start() is not
  // used, as it would point the holder at the answering server.
  world.engine().setHttpClient(std::make_unique<platform::CurlHttpClient>(platform::HttpSettings{
      .connectTimeout = std::chrono::milliseconds(100), .totalTimeout = std::chrono::milliseconds(200)}));
  world.ship("AdsData", kShippedFile);
  world.addHolder(DomainName::BRELLWICK_DOT_COM, silent.baseUrl());
  KestoAdsManager& ads = world.addAds();
  world.frames(1);
  EXPECT_EQ(errorsContaining("timed out"), 1);
  EXPECT_FALSE(world.logged("not Found On Server")) << "a time-out is no HTTP status";
  EXPECT_TRUE(world.logged("jsonString: "));
  EXPECT_TRUE(ads._AllEnabled);
}

TEST_F(MediationConfigurationTest, EachStartAsksWithAFreshRandomNumber) {
  server.serve(kAdsPath, R"({"AllEnabled": true})");
  start();
  SdkWorld second;
  second.addHolder(DomainName::BRELLWICK_DOT_COM, server.baseUrl());
  // Seeds the second world on its own so that its draw differs from the first one's; both worlds
  // ask the same server, which therefore records two requests.
  second.engine().random().setSeed(7);
  second.addAds();
  second.frames(1);

  // Kept in a named vector because the match results below hold iterators into these strings.
  const std::vector<std::string> requests = server.requests();
  ASSERT_EQ(requests.size(), 2u);
  // Accepts one to three digits with an optional fraction, such as 7 or 42.5. That alone would let
  // 999 through, so the upper limit of 100 is checked separately.
  const std::regex address(R"(/AdsMediation/com\.kesto\.squadfire\.json\?random=(\d{1,3}(\.\d+)?))");
  std::smatch first, other;
  ASSERT_TRUE(std::regex_match(requests[0], first, address)) << requests[0];
  ASSERT_TRUE(std::regex_match(requests[1], other, address)) << requests[1];
  EXPECT_LE(std::stod(first[1]), 100.0);
  EXPECT_NE(first[1], other[1]);
}

// A file whose structure is wrong is rejected before anything of it is applied.
struct MalformedCase {
  const char* name;
  // JSON text placed as the value of "AdType" in file().
  const char* adType;
};

// The base fixture is a plain test, so the parameter has to come in through the separate
// interface.
class MalformedFileTest : public MediationConfigurationTest,
                          public ::testing::WithParamInterface<MalformedCase> {
 protected:
  // The logs flag stands ahead of the broken section, so a reader that applied values as it went
  // would leave a trace of it.
  std::string file() const {
    return std::string(R"({"KestoLogs": false, "AllEnabled": true, "AdIDs": {}, "AdType": )") +
           GetParam().adType + "}";
  }
};

TEST_P(MalformedFileTest, FromTheServerNothingIsApplied) {
  server.serve(kAdsPath, file());
  KestoAdsManager& ads = start();
  EXPECT_EQ(errorsContaining("Error in json response format"), 1);
  // No report about the logs flag, in either wording, means that the file was rejected before its
  // first value took effect.
  EXPECT_FALSE(world.logged("KestoLogs are"));
  EXPECT_FALSE(ads._AllEnabled);
  EXPECT_FALSE(ads._kestoAdNetworkIDS);
}

TEST_P(MalformedFileTest, FromTheShippedFileTheEmptyConfigurationIsApplied) {
  KestoAdsManager& ads = start();
  // Set by hand so that the false found afterwards can only come from the call below, which hands
  // the text to the shipped-file path directly.
  ads._AllEnabled = true;
  AdMediationServerController::Instance().populateKestoAdsParamsFromFile(file(), ads);
  EXPECT_FALSE(ads._AllEnabled);
  ASSERT_TRUE(ads._kestoAdType);
  EXPECT_TRUE(ads._kestoAdType->_kestoRewardedMediation._placeHolder.empty());
}

// Each case spoils one spot where a list or an object is required. An explicit null for
// "placeholder" is rejected too, whereas leaving the key out is accepted elsewhere.
INSTANTIATE_TEST_SUITE_P(
    Structure, MalformedFileTest,
    ::testing::Values(
        MalformedCase{"PlaceholderIsAList", R"({"Interstitial": {"placeholder": [1, 2]}})"},
        MalformedCase{"PlaceholderIsNull", R"({"Rewarded": {"placeholder": null}})"},
        MalformedCase{"PlacementNetworkIsAText",
                      R"({"Rewarded": {"placeholder": {"MainMenuRewarded": {"Network": "Admob"}}}})"},
        MalformedCase{"BannerNetworkIsAnObject", R"({"BanerAd": {"Enabled": true, "Network": {}}})"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
