/*
 * Checks how the ads and analytics downloads overlap in the first frame, and that the overlap
 * changes neither the requests nor the order of the messages. Most tests put a fake web client
 * into an SdkWorld, add the managers in a chosen order, run one frame and compare the recorded
 * addresses or log lines. AdsReadyWatch captures the requests made up to the moment the ads file
 * is applied, so it has to exist before that frame. The last test uses a client that holds its
 * answers back, to show when idle work runs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>
#include <memory>

#include "platform/core/IdleWork.h"
#include "sdk/SdkWorld.h"
#include "sdk/ads/AdMediationServerController.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing_support::SdkWorld;

constexpr const char* kAdsOn = R"({"KestoLogs": true, "AllEnabled": true, "AdType": {}})";

/// The addresses the web client had been asked for when the ads file was applied.
class AdsReadyWatch {
 public:
  // The handler keeps `this` and a reference to `http`, so the watch must stay where it is and the
  // client must not be replaced while it is in use. The list is copied when the callback fires, so
  // later requests do not show up in it.
  explicit AdsReadyWatch(const testing_support::FakeHttpClient& http) {
    AdMediationServerController::onPopulateKestoAdsParmsCallback.subscribe(
        owner_, [this, &http] { requested = http.urls; });
  }

  // Stays empty until the callback has fired, and a second call would replace the contents.
  std::vector<std::string> requested;

 private:
  std::shared_ptr<int> owner_ = std::make_shared<int>();
};

TEST(StartUpDownloadsTest, TheAnalyticsFileIsRequestedBeforeTheAdsFileIsApplied) {
  SdkWorld world;
  testing_support::FakeHttpClient& http = world.fakeHttp();
  http.answerOk("AdsMediation/", kAdsOn);
  AdsReadyWatch watch(http);
  world.addHolder(DomainName::BRELLWICK_DOT_COM);
  world.addAds();
  world.addAnalytics();
  world.frames(1);
  EXPECT_THAT(watch.requested, ElementsAre(HasSubstr("/AdsMediation/"), HasSubstr("/KestoAnalytics/")));
  // Still the same two addresses after the frame, so the manager's own start did not ask a second
  // time.
  EXPECT_EQ(http.urls, watch.requested) << "the analytics manager's start takes the request over";
}

// Only an analytics manager whose start is still to come gets its file early; any other asks at its
// own start, as it always did.
TEST(StartUpDownloadsTest, AnAnalyticsManagerThatIsNotAboutToStartIsNotServedEarly) {
  // With analytics created first, its own start asks before the ads manager's does, giving two
  // requests with the ads file last. An inactive manager does not start, so the ads request is the
  // only one even at the end.
  struct Case {
    const char* name;
    bool analyticsFirst;
    bool analyticsActive;
    std::size_t requestsInTheEnd;
  };
  for (const Case& test :
       {Case{"created before the ads manager", true, true, 2}, Case{"inactive", false, false, 1}}) {
    SdkWorld world;
    testing_support::FakeHttpClient& http = world.fakeHttp();
    http.answerOk("AdsMediation/", kAdsOn);
    AdsReadyWatch watch(http);
    world.addHolder(DomainName::BRELLWICK_DOT_COM);
    // Only one of the two conditional lines runs, so the creation order is what the case varies.
    // The active flag is set before the first frame, which is when starts run.
    if (test.analyticsFirst) world.addAnalytics().gameObject().setActive(test.analyticsActive);
    world.addAds();
    if (!test.analyticsFirst) world.addAnalytics().gameObject().setActive(test.analyticsActive);
    world.frames(1);
    EXPECT_EQ(watch.requested.size(), test.analyticsFirst ? 2u : 1u) << test.name;
    EXPECT_THAT(watch.requested.back(), HasSubstr("/AdsMediation/")) << test.name;
    EXPECT_EQ(http.urls.size(), test.requestsInTheEnd) << test.name;
  }
}

/// The messages logged, in order, that contain one of `fragments`.
std::vector<std::string> loggedOf(const SdkWorld& world, const std::vector<std::string>& fragments) {
  // Collects the fragment instead of the full message, so tests can compare exact lists. A message
  // containing two fragments is listed twice, in the order of `fragments`.
  std::vector<std::string> found;
  for (const auto& line : world.logs().lines())
    for (const std::string& fragment : fragments)
      if (line.message.find(fragment) != std::string::npos) found.push_back(fragment);
  return found;
}

TEST(StartUpDownloadsTest, ABadOverrideIsReportedAtEachManagersStartAsBefore) {
  SdkWorld world;
  testing_support::FakeHttpClient& http = world.fakeHttp();
  // The answers are registered under the domain's own host, so they are found only if the override
  // is dropped.
  http.answerOk("config.brellwick.example/AdsMediation/", kAdsOn);
  http.answerOk("config.brellwick.example/KestoAnalytics/", R"({"AnalyticsEnabled": false})");
  world.addHolder(DomainName::BRELLWICK_DOT_COM, "ftp://elsewhere/");
  world.addAds();
  world.addAnalytics();
  world.frames(1);
  // Each manager's complaint comes directly before its own file's message. A warning logged by the
  // early analytics request would appear before "AllDataJson" or add a third complaint.
  EXPECT_THAT(loggedOf(world, {"\"ftp://elsewhere/\" ignored", "AllDataJson", "AllJsonData"}),
              ElementsAre("\"ftp://elsewhere/\" ignored", "AllDataJson", "\"ftp://elsewhere/\" ignored",
                          "AllJsonData"));
}

TEST(StartUpDownloadsTest, WithoutADomainNothingIsRequestedAndBothManagersSaySo) {
  SdkWorld world;
  testing_support::FakeHttpClient& http = world.fakeHttp();
  world.addHolder(DomainName::NONE);
  world.addAds();
  world.addAnalytics();
  world.frames(1);
  EXPECT_THAT(http.urls, IsEmpty());
  EXPECT_TRUE(world.logged("Dear Developer Select Domain Name For Cross Promotion"));
  // Only the opening words are counted, to match one message from each manager.
  EXPECT_EQ(world.count("Dear Developer Select Domain Name"), 2);
}

/// Set up only when told to, and answers every GET with the ads file only when told to. Records the
/// GETs in `journal`.
class HeldBackHttpClient : public platform::HttpClient {
 public:
  // The journal is shared with the test's idle jobs, so requests and jobs land in one list in the
  // order they happened. It is kept by reference and must outlive its use here.
  explicit HeldBackHttpClient(std::vector<std::string>& journal) : journal_(journal) {}

  platform::HttpResponse get(const std::string&) override {
    return {platform::HttpResponse::Outcome::Ok, 200, kAdsOn, ""};
  }
  std::future<platform::HttpResponse> startGet(const std::string&) override {
    journal_.emplace_back("GET");
    // The caller gets a future that stays unready until answerAll() fulfils the stored promise.
    return held_.emplace_back().get_future();
  }
  bool ready() const override { return setUp; }
  void answerAll() {
    for (auto& promise : held_) promise.set_value(get({}));
    // A promise can be fulfilled only once, and a second set_value would throw, so answered ones
    // are dropped.
    held_.clear();
  }

  bool setUp = false;

 private:
  std::vector<std::string>& journal_;
  std::vector<std::promise<platform::HttpResponse>> held_;
};

TEST(StartUpDownloadsTest, IdleWorkRunsWhileTheClientIsSetUpAndTheAnswerAwaitedAndNoLonger) {
  SdkWorld world;
  std::vector<std::string> journal;
  auto owned = std::make_unique<HeldBackHttpClient>(journal);
  // Taken before ownership moves to the engine, because the jobs still need to reach the client.
  HeldBackHttpClient& http = *owned;
  world.engine().setHttpClient(std::move(owned));
  world.addHolder(DomainName::BRELLWICK_DOT_COM);
  world.addAds();
  auto& idle = world.engine().service<platform::IdleWork>();
  idle.add([&] {
    journal.emplace_back("first");
    http.setUp = true;
  });
  idle.add([&] {
    journal.emplace_back("second");
    http.answerAll();
  });
  idle.add([&] { journal.emplace_back("third"); });
  world.frames(1);
  // "first" makes the client ready, which lets the GET go out; "second" runs while the answer is
  // awaited and supplies it. Nothing is left to wait for, so "third" does not run in this frame.
  EXPECT_THAT(journal, ElementsAre("first", "GET", "second"));
  EXPECT_TRUE(world.logged("Ads are enabled From Server Side"));
}

}  // namespace
