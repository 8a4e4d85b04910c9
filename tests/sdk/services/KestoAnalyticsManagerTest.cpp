/*
 * Runs the analytics manager inside a simulated SDK world and checks which configuration it ends
 * up with and which events reach the AnalyticsService. Tests that go through startAnalytics set up
 * the HTTP side and any shipped text first, let one frame run, and only then read the manager, the
 * service and the log. The others call the manager directly. Together they fix which source wins:
 * a missing or silent server falls back to the shipped text, while an answer that is malformed or
 * says disabled leaves analytics off.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

#include "platform/analytics/AnalyticsService.h"
#include "platform/backend/CurlHttpClient.h"
#include "sdk/SdkWorld.h"
#include "sdk/services/KestoAnalyticsServerController.h"
#include "support/ConfigServer.h"
#include "support/SilentServer.h"

namespace {

using platform::AnalyticsService;
using testing::ElementsAre;
using testing_support::kAnalyticsPath;
using testing_support::SdkWorld;

// Enables analytics under a key that no served body uses, so an agent started with "shipped-key"
// can only have got it from this text.
constexpr const char* kShipped = R"({"AnalyticsEnabled": true, "AnalyticsIDs": {"FlurryID": "shipped-key"}})";

/// Starts the ads manager (for the log switch) and the analytics manager against `baseUrl`.
KestoAnalyticsManager& startAnalytics(SdkWorld& world, const std::string& baseUrl,
                                      DomainName domain = DomainName::BRELLWICK_DOT_COM) {
  // The domain and address go in before the managers, because the tests read the outcome right
  // after the single frame below, with no further waiting. A source added after this call would
  // come too late for start-up.
  world.addHolder(domain, baseUrl);
  world.addAds();
  KestoAnalyticsManager& analytics = world.addAnalytics();
  world.frames(1);
  return analytics;
}

// Returns a copy, so a list taken earlier does not grow when the service records more events;
// tests call this again to see later ones.
std::vector<std::string> sentEvents(SdkWorld& world) {
  const auto& events = world.engine().service<AnalyticsService>().events();
  return {events.begin(), events.end()};
}

// One row of the server test: what is served for which domain, and the state and log lines
// expected from it.
struct ServerCase {
  const char* name;
  DomainName domain;
  const char* body;  ///< served at the analytics path; nullptr: not found
  bool enabled;
  std::vector<const char*> logged;
};

class AnalyticsServerTest : public ::testing::TestWithParam<ServerCase> {};

TEST_P(AnalyticsServerTest, AppliesWhatTheServerOrTheShippedFileSays) {
  const ServerCase& test = GetParam();
  testing_support::ConfigServer server;
  // A null body registers nothing, so the server answers 404 for the path; an empty string would
  // instead be served with status 200.
  if (test.body) server.serve(kAnalyticsPath, test.body);
  SdkWorld world;
  world.ship("AnalyticsData", kShipped);
  KestoAnalyticsManager& analytics = startAnalytics(world, server.baseUrl(), test.domain);
  EXPECT_EQ(analytics._AnalyticsEnabled, test.enabled);
  // The manager's flag and the agent must agree: an enabled configuration also has to have started
  // the service.
  EXPECT_EQ(world.engine().service<AnalyticsService>().isStarted(), test.enabled);
  for (const char* line : test.logged) EXPECT_TRUE(world.logged(line)) << line;
}

// The shipped text enables analytics, so NotJsonIsReported and Disabled ending in false show that
// an answered request does not fall back to it. NoDomain is served the enabling text and still
// ends off, so the domain alone decides there. Enabled gives the flag as the string "true", which
// counts like the boolean. The lambda's result becomes part of the test name, so case names must
// be unique and free of spaces and dashes.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnalyticsServerTest,
    ::testing::Values(
        ServerCase{"NoDomain", DomainName::NONE, kShipped, false, {"Dear Developer Select Domain Name"}},
        ServerCase{"NotFoundUsesTheShippedFile",
                   DomainName::OSTERLY_DOT_COM,
                   nullptr,
                   true,
                   {"Package Name: com.kesto.squadfire.json not Found On Server", "jsonString: "}},
        ServerCase{"NotJsonIsReported",
                   DomainName::OSTERLY_DOT_COM,
                   "{oops",
                   false,
                   {"AllJsonData: {oops", "Error in json response format"}},
        ServerCase{"Disabled",
                   DomainName::OSTERLY_DOT_COM,
                   R"({"AnalyticsEnabled": false, "DebugMode": true})",
                   false,
                   {"Analytics are Disabled From Server Side"}},
        ServerCase{"Enabled",
                   DomainName::OSTERLY_DOT_COM,
                   R"({"AnalyticsEnabled": "true", "AnalyticsIDs": {"FlurryID": "k"}})",
                   true,
                   {"Analytics are enabled From Server Side"}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(KestoAnalyticsManagerTest, AServerThatNeverAnswersFallsBackToTheShippedFile) {
  testing_support::SilentServer silent;
  SdkWorld world;
  // The client is replaced before start-up sends its request. Its limits of 100 ms to connect and
  // 200 ms in total bound how long the test waits for the silent server.
  world.engine().setHttpClient(std::make_unique<platform::CurlHttpClient>(platform::HttpSettings{
      .connectTimeout = std::chrono::milliseconds(100), .totalTimeout = std::chrono::milliseconds(200)}));
  world.ship("AnalyticsData", kShipped);
  KestoAnalyticsManager& analytics = startAnalytics(world, silent.baseUrl());
  EXPECT_TRUE(analytics._AnalyticsEnabled);
  // The key tells the two sources apart: the flag alone would not show that the shipped text was
  // the one applied.
  EXPECT_EQ(world.engine().service<AnalyticsService>().startParameters()->apiKey, "shipped-key");
}

TEST(KestoAnalyticsManagerTest, WithoutAShippedFileAnalyticsStayOff) {
  SdkWorld world;
  // With no answers in its table the fake client returns a transport error for every address, and
  // nothing is shipped either, so both sources fail.
  world.fakeHttp();
  KestoAnalyticsManager& analytics = startAnalytics(world, "");
  EXPECT_FALSE(analytics._AnalyticsEnabled);
  const auto& lines = world.logs().lines();
  // Checks the level together with the text, so the same message written as plain information
  // would not pass.
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto& line) {
    return line.level == platform::LogLevel::Error &&
           line.message.find("ReadJsonAdsDataFromFile() Analytics Json Data Not Found") != std::string::npos;
  }));
}

TEST(KestoAnalyticsManagerTest, StartsTheAgentAndReportsTheLaunch) {
  SdkWorld world;
  // The fragment is matched anywhere in the requested address, which is why an empty base URL is
  // enough here.
  world.fakeHttp().answerOk("KestoAnalytics/", R"({"AnalyticsEnabled": true, "DebugMode": true,
                                                   "AnalyticsIDs": {"FlurryID": "key-1", "OneSignalID": "os-1"}})");
  KestoAnalyticsManager& analytics = startAnalytics(world, "");
  const auto& started = world.engine().service<AnalyticsService>().startParameters();
  // Stops the test if the agent never started, since the lines below dereference the parameters.
  ASSERT_TRUE(started);
  EXPECT_EQ(started->apiKey, "key-1");
  EXPECT_TRUE(started->crashReporting);
  EXPECT_TRUE(started->loggingEnabled) << "follows the debug mode";
  EXPECT_EQ(started->logLevel, platform::AnalyticsLogLevel::VERBOSE);
  EXPECT_EQ(analytics._adAnalyticsIDS->_OneSignalID, "os-1");
  // ElementsAre fixes both the order and the number of events: launch, version, domain and nothing
  // else.
  EXPECT_THAT(sentEvents(world), ElementsAre("GameLaunch-com.kesto.squadfire", "VersionNo-1.0.0",
                                             "DomainName_BRELLWICK_DOT_COM"));
  EXPECT_EQ(world.count("KestoAnalytics EVENT: GameLaunch-com.kesto.squadfire"), 1) << "echoed in debug mode";

  world.engine().quit();
  // The events are read anew after quit(), and the quit event must be the last one.
  EXPECT_EQ(sentEvents(world).back(), "OnApplicationQuit");
}

TEST(KestoAnalyticsManagerTest, WhileAnalyticsAreOffEveryEventIsDropped) {
  SdkWorld world;
  world.fakeHttp().answerOk("KestoAnalytics/", R"({"AnalyticsEnabled": false})");
  startAnalytics(world, "");
  // Start-up tries three events (launch, version, domain), and each dropped one logs its own line,
  // hence 3.
  EXPECT_EQ(world.count("Analytics are disabled From Server"), 3) << "one per start-up event";
  EXPECT_TRUE(sentEvents(world).empty());
}

TEST(KestoAnalyticsManagerTest, WithoutIdsTheReadyEventStillComesAndNothingIsSent) {
  SdkWorld world;
  world.fakeHttp().answerOk("KestoAnalytics/", R"({"AnalyticsEnabled": true})");
  KestoAnalyticsManager& analytics = startAnalytics(world, "");
  EXPECT_TRUE(analytics._AnalyticsEnabled);
  EXPECT_TRUE(world.logged("Error in json response format"));
  // One line from the refused agent start plus one for each of the three start-up events gives 4.
  // The enabled flag stays true, so the missing id is what blocks the sending here, not the
  // switch.
  EXPECT_EQ(world.count("Flurry Id empty"), 4) << "the agent start and each start-up event";
  EXPECT_FALSE(world.engine().service<AnalyticsService>().isStarted());
  EXPECT_TRUE(sentEvents(world).empty());
}

// Applied after an enabled file: what a file leaves out stays, and a file that turns analytics off
// changes nothing at all.
TEST(KestoAnalyticsManagerTest, ALaterFileKeepsWhatItDoesNotSay) {
  // The first later text leaves out DebugMode and the ids, the second sets both flags to false;
  // after either one the values from start-up must still be there. The texts go straight to the
  // controller, so no new request or frame is involved.
  SdkWorld world;
  world.fakeHttp().answerOk("KestoAnalytics/", R"({"AnalyticsEnabled": true, "DebugMode": true,
                                                   "AnalyticsIDs": {"FlurryID": "key-1"}})");
  KestoAnalyticsManager& analytics = startAnalytics(world, "");
  KestoAnalyticsServerController& controller = KestoAnalyticsServerController::Instance();
  for (const char* later :
       {R"({"AnalyticsEnabled": true})", R"({"AnalyticsEnabled": false, "DebugMode": false})"}) {
    controller.populateKestoAnalyticsParamsFromFile(later, analytics);
    EXPECT_TRUE(analytics._AnalyticsEnabled) << later;
    EXPECT_TRUE(analytics._DebugMode) << later;
    // Asserted rather than expected, because the next line reads through the pointer.
    ASSERT_TRUE(analytics._adAnalyticsIDS) << later;
    EXPECT_EQ(analytics._adAnalyticsIDS->_FlurryID, "key-1") << later;
  }
}

TEST(KestoAnalyticsManagerTest, EventsBeforeTheManagerWasCreatedAreDropped) {
  SdkWorld world;
  world.addAds();
  platform::GameObject& object = world.engine().activeScene().createObject("Analytics");
  // Deactivating the object before adding the component keeps its creation hook from running, so
  // LogEvent is called on a manager that has not set itself up.
  object.setActive(false);
  object.addComponent<KestoAnalyticsManager>();
  KestoAnalyticsManager::Instance()->LogEvent("early");
  EXPECT_TRUE(world.logged("LOAD SPLASH SCREEN ANALYTICS NOT WORKING..."));
}

TEST(KestoAnalyticsManagerTest, EventTextsOfTheVocabulary) {
  using E = KestoAnalyticsEvent;
  // The number is used only by texts that have a place for it: PlayBtn with 5 gives
  // "play-btn-click". A negative number loses its sign, so -3 gives "weapon-3-selected" and not
  // "weapon--3-selected". INT_MIN is the edge case: its magnitude 2147483648 does not fit in a
  // 32-bit int, so negating it as an int would overflow. A value outside the enumeration, such as
  // 99, gives "unrecognized".
  const std::vector<std::tuple<E, int, const char*>> cases = {
      {E::DomainName, 0, "DomainName"},
      {E::PlayBtn, 5, "play-btn-click"},
      {E::HelpBtn, 0, "help-ban-click"},
      {E::WatchVideoUnlockLvl, 0, "watch-video-UnlcokLVL"},
      {E::WatchVideoEarnCoins, 0, "watch-video-EarnCoins"},
      {E::WeaponSelect, 0, "weapon-0-selected"},
      {E::WeaponSelect, -3, "weapon-3-selected"},
      {E::PlayerPurchased, 2, "player-2-purchased"},
      {E::VehicleSelect, 4, "vehicle-4-selected"},
      {E::ToolPurchased, 1, "tool-1-purchased"},
      {E::ItemSelect, 9, "item-9-selected"},
      {E::LevelPlay, 12, "level-12-play"},
      {E::LevelFailed, 3, "level-3-failed"},
      {E::LevelComplete, 3, "level-3-complete"},
      {E::GameModeSelected, 1, "gamemode-1-selected"},
      {E::LevelPlay, INT_MIN, "level-2147483648-play"},
      {E::OnApplicationResume, 0, "OnApplicationResume"},
      {static_cast<E>(99), 0, "unrecognized"},
  };
  for (const auto& [event, number, text] : cases)
    EXPECT_EQ(KestoAnalyticsManager::getStringFromEventType(event, number), text) << text;
}

TEST(KestoAnalyticsManagerTest, TheOneArgumentFormSendsNumberZero) {
  SdkWorld world;
  world.fakeHttp().answerOk("KestoAnalytics/",
                            R"({"AnalyticsEnabled": true, "AnalyticsIDs": {"FlurryID": "k"}})");
  KestoAnalyticsManager& analytics = startAnalytics(world, "");
  analytics.LogEvent(KestoAnalyticsEvent::WeaponSelect);
  analytics.LogEvent(KestoAnalyticsEvent::WeaponSelect, -3);
  const auto events = sentEvents(world);
  // Guards the index below: size() is unsigned, so with fewer than two events size() - 2 would
  // wrap to a huge number. Counting from the end skips the start-up events.
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events[events.size() - 2], "weapon-0-selected");
  EXPECT_EQ(events.back(), "weapon-3-selected");
}

}  // namespace
