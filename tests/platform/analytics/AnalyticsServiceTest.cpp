/*
 * Checks that analytics events are refused before the service starts and afterwards reach a list
 * in memory, the engine's trace and a file with one JSON object per line. The service is found
 * through current(), which needs a live engine, so the fixture owns one. Cases about the file
 * point the "data-dir" launch option at a temporary place before they start the service, and most
 * then read the file back through a JSON parser.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/analytics/AnalyticsService.h"
#include "platform/core/Engine.h"
#include "platform/core/LaunchOptions.h"
#include "platform/log/DebugLog.h"
#include "support/TempDir.h"
#include "support/TraceLines.h"

namespace platform {
namespace {

using testing_support::traceLines;
using Strings = std::vector<std::string>;

class AnalyticsServiceTest : public ::testing::Test {
 protected:
  AnalyticsService& analytics() { return *AnalyticsService::current(); }
  // An ASSERT in a helper ends the helper alone; the calling case goes on, marked as failed.
  void start() { ASSERT_TRUE(analytics().start("key-1", true, false, AnalyticsLogLevel::VERBOSE)); }
  std::vector<nlohmann::json> fileLines() const {
    std::ifstream in(scratch.path() / AnalyticsService::kEventsFileName);
    std::vector<nlohmann::json> lines;
    // parse() throws on text that is not JSON. An unescaped line break inside an event would split
    // its line in two and be caught here.
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }

  // Declared before the engine and so destroyed after it: the folder outlasts the service that
  // writes into it.
  testing_support::TempDir scratch;
  Engine engine;
};

TEST_F(AnalyticsServiceTest, EventsBeforeStartAreDropped) {
  engine.launchOptions().set("data-dir", scratch.path().string());
  EXPECT_FALSE(analytics().logEvent("early"));
  EXPECT_TRUE(analytics().events().empty());
  EXPECT_TRUE(traceLines(engine.trace(), "analytics").empty());
  EXPECT_FALSE(std::filesystem::exists(scratch.path() / AnalyticsService::kEventsFileName));
}

TEST_F(AnalyticsServiceTest, StartRecordsItsParametersOnceAndNeedsAKey) {
  CapturingLogSink log;
  // A start without a key is refused and leaves the service unstarted, so the next call can still
  // succeed.
  EXPECT_FALSE(analytics().start("", true, true, AnalyticsLogLevel::INFO));
  EXPECT_FALSE(analytics().isStarted());
  EXPECT_TRUE(analytics().start("key-1", true, false, AnalyticsLogLevel::VERBOSE));
  // A second start is refused too, and the parameters of the first stay in force.
  EXPECT_FALSE(analytics().start("key-2", false, true, AnalyticsLogLevel::ERROR));

  const auto& started = analytics().startParameters();
  ASSERT_TRUE(started);
  EXPECT_EQ(started->apiKey, "key-1");
  EXPECT_TRUE(started->crashReporting);
  EXPECT_FALSE(started->loggingEnabled);
  EXPECT_EQ(started->logLevel, AnalyticsLogLevel::VERBOSE);
  EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(AnalyticsServiceTest, EachEventIsTracedAndWrittenAsOneEscapedJsonLine) {
  engine.launchOptions().set("data-dir", scratch.path().string());
  start();
  // The texts cover a quote, a backslash, a line break, and UTF-8 characters of two and three
  // bytes.
  const Strings texts = {"Level_Start", "say \"hi\"\\ now", "two\nlines", "caf\xc3\xa9 \xe2\x9c\x93"};
  for (const std::string& text : texts) {
    engine.runFrame();
    EXPECT_TRUE(analytics().logEvent(text));
  }
  const auto lines = fileLines();
  ASSERT_EQ(lines.size(), texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(lines[i].at("event"), texts[i]);
    // The first frame runs at time 0, so event i, logged after i + 1 frames, carries i / 60
    // seconds. The fourth text gets 3 / 60 = 0.05.
    EXPECT_NEAR(lines[i].at("time").get<double>(), static_cast<double>(i) / 60.0, 1e-9);
  }
  EXPECT_THAT(analytics().events(), testing::ElementsAreArray(texts));
  EXPECT_EQ(traceLines(engine.trace(), "analytics").front(), "analytics: Level_Start");
}

TEST_F(AnalyticsServiceTest, TextThatIsNotUtf8StillMakesAValidLine) {
  engine.launchOptions().set("data-dir", scratch.path().string());
  start();
  // The byte 0xFF cannot occur in UTF-8. How it is replaced is left open; the line has to parse
  // and hold a string.
  EXPECT_TRUE(analytics().logEvent("bad \xff byte"));
  const auto lines = fileLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].at("event").is_string());
}

TEST_F(AnalyticsServiceTest, UnwritableFileIsReportedOnceAndEventsGoOn) {
  // The data folder's path names an ordinary file, so no events file can be created beneath it.
  const auto notAFolder = scratch.write("taken", "a file where the folder should be");
  engine.launchOptions().set("data-dir", notAFolder.string());
  start();
  // Captured from here on, so that the count covers the two events and not the start.
  CapturingLogSink log;
  EXPECT_TRUE(analytics().logEvent("one"));
  EXPECT_TRUE(analytics().logEvent("two"));
  EXPECT_EQ(log.count("cannot write"), 1);
  EXPECT_EQ(traceLines(engine.trace(), "analytics"), (Strings{"analytics: one", "analytics: two"}));
}

TEST(AnalyticsWithoutEngine, HasNoAgent) {
  EXPECT_EQ(AnalyticsService::current(), nullptr);
}

TEST_F(AnalyticsServiceTest, KeepsOnlyTheRecentEventsInMemory) {
  start();
  const std::size_t extra = 5;
  // With five events too many, Event_0 to Event_4 are pushed out and Event_5 becomes the oldest
  // one kept.
  for (std::size_t i = 0; i < AnalyticsService::kRecentEvents + extra; ++i)
    analytics().logEvent("Event_" + std::to_string(i));
  ASSERT_EQ(analytics().events().size(), AnalyticsService::kRecentEvents);
  EXPECT_EQ(analytics().events().front(), "Event_" + std::to_string(extra));
  EXPECT_EQ(analytics().events().back(),
            "Event_" + std::to_string(AnalyticsService::kRecentEvents + extra - 1));
}

}  // namespace
}  // namespace platform
