#include "SdkRun.h"

namespace fuzz_sdk {

namespace {

using platform::AdEnd;
using platform::AdKind;
using platform::AdNetwork;
using platform::AdSimulation;

constexpr auto& kPlacements = platform::EnumNames<PlaceholderName>::kMembers;
constexpr KestoAnalyticsEvent kLastEvent = KestoAnalyticsEvent::OnApplicationQuit;

}  // namespace

SdkRun::SdkRun(const std::string& mediationFile, const std::string& analyticsFile)
    // The shipped files are read where they are: copying them for each input made a run wait on the disk.
    : world_(SQUADFIRE_ASSETS_DIR),
      ads_([&]() -> KestoAdsManager& {
        auto& http = world_.fakeHttp();
        http.answerOk("AdsMediation/", mediationFile);
        http.answerOk("KestoAnalytics/", analyticsFile);
        world_.addHolder(DomainName::BRELLWICK_DOT_COM);
        return world_.addAds();
      }()),
      analytics_(&world_.addAnalytics()) {
  auto& screen = world_.engine().service<AdSimulation>();
  for (AdNetwork network : {AdNetwork::Admob, AdNetwork::Vexa, AdNetwork::KestoAds})
    for (AdKind kind : {AdKind::Interstitial, AdKind::Rewarded, AdKind::Banner})
      screen.setFill(network, kind, true);
  // The start (with both downloads) runs in the first frame, the networks' first loads in the second.
  world_.frames(2);
}

const std::string& SdkRun::everyPlacementFile() {
  static const std::string file = [] {
    std::string every;
    for (const auto& [name, value] : kPlacements) {
      if (!every.empty()) every += ", ";
      every += "\"" + std::string(name) + R"(": {"Network": ["KestoAds", "Admob", "Vexa"]})";
    }
    return testing_support::mediationFile({.interstitials = every,
                                           .rewarded = every,
                                           .banner = R"({"Enabled": true, "Network": ["Vexa", "Admob"]})"});
  }();
  return file;
}

void SdkRun::showEveryPlacement() {
  for (const auto& [name, placement] : kPlacements) {
    ads_.ShowInterstitial(placement);
    endAdOnScreen(AdEnd::Completed);
  }
  // Rewarded videos were loaded at start, apart from the interstitials the first round used up.
  world_.frames(1);
  bool skip = false;
  for (const auto& [name, placement] : kPlacements) {
    ads_.ShowRewardedVideo(placement, [this](const std::string&, const std::string&) { ++rewards_; });
    endAdOnScreen(skip ? AdEnd::Skipped : AdEnd::Completed);
    skip = !skip;
  }
  world_.frames(1);
}

void SdkRun::cycleBanner() {
  ads_.showBanner();
  // One poll of a waiting banner, and no more: every frame costs executions per second.
  world_.runRealSeconds(KestoAdsManager::kBannerPollSeconds + 0.05);
  ads_.hideBanner();
  world_.frames(1);
  ads_.showBanner();
  ads_.destroyBanner();
  world_.frames(1);
}

void SdkRun::logEveryEvent() {
  for (int event = 0; event <= static_cast<int>(kLastEvent); ++event) {
    analytics_->LogEvent(static_cast<KestoAnalyticsEvent>(event));
    analytics_->LogEvent(static_cast<KestoAnalyticsEvent>(event), -event);
  }
  analytics_->LogEvent(std::string("fuzz-event"));
}

void SdkRun::startAnalytics(const std::string& analyticsFile) {
  world_.fakeHttp().answerOk("KestoAnalytics/", analyticsFile);
  analytics_ = &world_.addAnalytics();
  world_.frames(1);
}

void SdkRun::stopAnalytics() {
  world_.engine().destroy(analytics_->gameObject());
  // Gone, and off the ready event, before a next one starts: it would apply its file again. This is
  // also the frame after the events.
  world_.frames(1);
  analytics_ = nullptr;
  world_.logs().clear();
}

bool SdkRun::isCurrent() {
  return platform::Engine::current() == &world_.engine();
}

void SdkRun::endAdOnScreen(AdEnd end) {
  auto& screen = world_.engine().service<AdSimulation>();
  // Ended in the same frame: the next placement finds the screen free without a frame in between.
  if (screen.current()) screen.finish(end);
}

}  // namespace fuzz_sdk
