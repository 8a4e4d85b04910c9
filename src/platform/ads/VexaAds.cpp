/*
 * Implements the static Vexa Ads calls on top of a session object held by the engine, which keeps
 * the game id, the placements, the listener and the set of ready placements. Load queues a request
 * on the simulated screen, and a fill puts the placement in that set. A full-screen show takes it
 * out again and reports start and finish to the listener. Initialize has to come before loads and
 * shows, because they go through initializedSession, which refuses them until a game id is set.
 */
#include "platform/ads/VexaAds.h"

#include <set>
#include <utility>

#include "platform/ads/AdSimulation.h"
#include "platform/core/Engine.h"
#include "platform/log/DebugLog.h"

namespace platform {
namespace {

/// Vexa Ads' state in one engine.
class VexaAdsSession : public EngineService {
 public:
  explicit VexaAdsSession(Engine&) {}

  /// Reports go to whichever listener is registered when they happen, so a cleared one hears nothing.
  template <class Report>
  void report(Report&& report) const {
    if (listener) report(*listener);
  }

  // Its presence, not its content, marks the session as initialised, so even an empty id counts.
  std::optional<std::string> gameId;
  bool testMode = false;
  VexaPlacements placements;
  VexaAdsListener* listener = nullptr;
  // Placements that filled and have not been shown full screen since. Two fills of one placement
  // leave one entry, so they allow one show.
  std::set<std::string, std::less<>> ready;
  VexaBannerPosition bannerPosition = VexaBannerPosition::BottomCenter;
};

VexaAdsSession* session() {
  Engine* engine = Engine::current();
  return engine ? &engine->service<VexaAdsSession>() : nullptr;
}

/// The session when Vexa Ads was initialised; null (logged) otherwise.
VexaAdsSession* initializedSession(std::string_view call) {
  VexaAdsSession* current = session();
  // With no engine, current is null and is returned without a log line; the warning is for a
  // running engine that has no game id yet.
  if (current && !current->gameId) {
    DebugLog::warning("Vexa Ads: " + std::string(call) + " before Initialize is ignored");
    return nullptr;
  }
  return current;
}

VexaShowResult resultOf(AdEnd end) {
  switch (end) {
    case AdEnd::Completed: return VexaShowResult::Finished;
    case AdEnd::Skipped: return VexaShowResult::Skipped;
    case AdEnd::Failed: return VexaShowResult::Failed;
  }
  return VexaShowResult::Failed;
}

void reportFinished(const VexaAdsSession& vexa, const std::string& placement, VexaShowResult result) {
  vexa.report([&](VexaAdsListener& listener) { listener.OnVexaAdsDidFinish(placement, result); });
}

}  // namespace

// A second call replaces the id, the test mode and the placements, but keeps the listener and the
// ready set.
void VexaAds::Initialize(const std::string& gameId, bool testMode, VexaPlacements placements) {
  if (VexaAdsSession* vexa = session()) {
    vexa->gameId = gameId;
    vexa->testMode = testMode;
    vexa->placements = std::move(placements);
    AdSimulation::running()->setInitialized(AdNetwork::Vexa, gameId);
  }
}

bool VexaAds::IsInitialized() {
  const VexaAdsSession* vexa = session();
  return vexa && vexa->gameId;
}

bool VexaAds::IsTestMode() {
  const VexaAdsSession* vexa = session();
  return vexa && vexa->testMode;
}

void VexaAds::SetListener(VexaAdsListener* listener) {
  if (VexaAdsSession* vexa = session()) vexa->listener = listener;
}

void VexaAds::Load(const std::string& placement) {
  VexaAdsSession* vexa = initializedSession("Load");
  if (!vexa) return;
  // The kind is looked up now, at the request, so a later Initialize with other placements does
  // not change a load already queued.
  AdSimulation::running()->scheduleLoad(AdNetwork::Vexa, kindOf(placement), [vexa, placement](bool filled) {
    if (!filled) {
      vexa->report([&](VexaAdsListener& listener) {
        listener.OnVexaAdsDidError("No fill for placement " + placement);
      });
      return;
    }
    vexa->ready.insert(placement);
    vexa->report([&](VexaAdsListener& listener) { listener.OnVexaAdsReady(placement); });
  });
}

bool VexaAds::IsReady(const std::string& placement) {
  const VexaAdsSession* vexa = session();
  return vexa && vexa->ready.contains(placement);
}

void VexaAds::Show() {
  const VexaAdsSession* vexa = session();
  // With no engine an empty name is passed on, and the overload then returns without a report.
  Show(vexa ? vexa->placements.defaultPlacement : std::string());
}

void VexaAds::Show(const std::string& placement) {
  VexaAdsSession* vexa = initializedSession("Show");
  if (!vexa) return;
  // The reward slot stays empty: a rewarded placement watched to its end is told to the listener
  // only by the Finished result.
  AdSimulation::ShowReports reports{
      {}, [vexa, placement](AdEnd end) { reportFinished(*vexa, placement, resultOf(end)); }};
  // Readiness is tested first, so a placement that is not ready never reaches the screen. When
  // another ad blocks the show, the placement stays ready and can be shown later.
  if (!vexa->ready.contains(placement) ||
      !AdSimulation::running()->showFullScreen(AdNetwork::Vexa, kindOf(placement), std::move(reports))) {
    reportFinished(*vexa, placement, VexaShowResult::Failed);
    return;
  }
  // Removed before the start report, so a listener that asks IsReady there gets false.
  vexa->ready.erase(placement);
  vexa->report([&](VexaAdsListener& listener) { listener.OnVexaAdsDidStart(placement); });
}

AdKind VexaAds::kindOf(const std::string& placement) {
  const VexaAdsSession* vexa = session();
  if (!vexa) return AdKind::Interstitial;
  const auto declared = vexa->placements.kinds.find(placement);
  // With kinds holding only "video" as Rewarded, "video" gives Rewarded and "intro" gives
  // Interstitial.
  return declared == vexa->placements.kinds.end() ? AdKind::Interstitial : declared->second;
}

// The position is kept for Position() to return; it is not passed to the simulated screen.
void VexaAds::Banner::SetPosition(VexaBannerPosition position) {
  if (VexaAdsSession* vexa = session()) vexa->bannerPosition = position;
}

VexaBannerPosition VexaAds::Banner::Position() {
  const VexaAdsSession* vexa = session();
  return vexa ? vexa->bannerPosition : VexaBannerPosition::BottomCenter;
}

void VexaAds::Banner::Show(const std::string& placement) {
  VexaAdsSession* vexa = initializedSession("Banner.Show");
  if (!vexa) return;
  if (!vexa->ready.contains(placement)) {
    vexa->report([&](VexaAdsListener& listener) {
      listener.OnVexaAdsDidError("Banner placement " + placement + " is not ready");
    });
    return;
  }
  // The placement stays in ready, unlike after a full-screen show, so the banner can be hidden and
  // shown again without another Load.
  AdSimulation::running()->setBannerVisible(AdNetwork::Vexa, true);
}

void VexaAds::Banner::Hide() {
  if (AdSimulation* screen = AdSimulation::running()) screen->setBannerVisible(AdNetwork::Vexa, false);
}

}  // namespace platform
