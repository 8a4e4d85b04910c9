/*
 * Simulates ad networks on the engine's clock: loads that complete on a later frame, one
 * full-screen ad at a time across all networks, and a banner state for each network. Callers queue
 * loads and show ads; onFrame first completes the loads that are due, then ends an ad whose time
 * is up. An ad ends through finish whether a caller or the timer asks, so the trace and the
 * reports keep one order, with any reward before the close.
 */
#include "platform/ads/AdSimulation.h"

#include <algorithm>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/LaunchOptions.h"
#include "platform/log/DebugLog.h"
#include "platform/time/Time.h"
#include "platform/trace/Trace.h"

namespace platform {
namespace {

// Frame times accumulate rounding; an ad due at 3 s must not wait a frame longer for it.
constexpr double kTimeTolerance = 1e-9;

// The enum's values index the arrays directly, so they must stay within the arrays' bounds.
std::size_t slot(AdNetwork network) {
  return static_cast<std::size_t>(network);
}
std::size_t slot(AdKind kind) {
  return static_cast<std::size_t>(kind);
}

}  // namespace

AdSimulation::AdSimulation(Engine& engine) : engine_(engine) {
  // Every network and kind fills until setFill turns it off.
  for (auto& kinds : fill_) kinds.fill(true);
}

AdSimulation* AdSimulation::running() {
  Engine* engine = Engine::current();
  // Null when no engine is current, so callers must check.
  return engine ? &engine->service<AdSimulation>() : nullptr;
}

void AdSimulation::setFill(AdNetwork network, AdKind kind, bool fills) {
  fill_[slot(network)][slot(kind)] = fills;
}

bool AdSimulation::fills(AdNetwork network, AdKind kind) const {
  return fill_[slot(network)][slot(kind)];
}

void AdSimulation::setInitialized(AdNetwork network, std::string id) {
  initialized_[slot(network)] = std::move(id);
}

std::optional<std::string> AdSimulation::initializedWith(AdNetwork network) const {
  return initialized_[slot(network)];
}

void AdSimulation::scheduleLoad(AdNetwork network, AdKind kind, std::function<void(bool filled)> done) {
  // Keeps the frame of the request, not the fill state: fills is read at completion, so a setFill
  // made in between still decides the result.
  pending_.push_back({network, kind, engine_.time().frameCount(), std::move(done)});
}

bool AdSimulation::showFullScreen(AdNetwork network, AdKind kind, ShowReports reports) {
  if (kind == AdKind::Banner) {
    DebugLog::error("AdSimulation: a banner is not a full-screen ad");
    return false;
  }
  // A second ad is refused, not queued, and its reports are dropped without being called.
  if (showing_) return false;
  showing_ = Showing{{network, kind}, engine_.time().unscaledTime(), std::move(reports)};
  emit(network, std::string(adKindName(kind)) + " shown");
  return true;
}

bool AdSimulation::finish(AdEnd end) {
  if (!showing_) return false;
  // The screen is free before any report runs, so a report may show the next ad or ask again safely.
  const Showing ended = std::move(*showing_);
  showing_.reset();
  // Only a rewarded ad that ran to completion pays out; a skipped or failed one goes straight to
  // the closed report.
  if (ended.ad.kind == AdKind::Rewarded && end == AdEnd::Completed) {
    emit(ended.ad.network, "rewarded reward");
    if (ended.reports.rewarded) ended.reports.rewarded();
  }
  emit(ended.ad.network, std::string(adKindName(ended.ad.kind)) + " closed");
  if (ended.reports.closed) ended.reports.closed(end);
  return true;
}

std::optional<AdSimulation::OnScreen> AdSimulation::current() const {
  if (!showing_) return std::nullopt;
  return showing_->ad;
}

void AdSimulation::setBannerVisible(AdNetwork network, bool visible) {
  // exchange stores the new state and returns the old one, so repeating the same state adds no
  // trace event.
  if (std::exchange(bannerVisible_[slot(network)], visible) == visible) return;
  emit(network, visible ? "banner shown" : "banner hidden");
}

bool AdSimulation::bannerVisible(AdNetwork network) const {
  return bannerVisible_[slot(network)];
}

void AdSimulation::onFrame() {
  completeDueLoads();
  finishIfTimeUp();
}

void AdSimulation::completeDueLoads() {
  const std::uint64_t frame = engine_.time().frameCount();
  // Taken out first: a completion may request the next load, which belongs to the next frame.
  std::vector<PendingLoad> due;
  // A load requested in frame 7 is not due in frame 7 but is in frame 8. The stable partition
  // keeps the order of requests, both among the loads completed now and among those left waiting.
  const auto firstLater =
      std::stable_partition(pending_.begin(), pending_.end(),
                            [frame](const PendingLoad& load) { return load.requestFrame < frame; });
  std::move(pending_.begin(), firstLater, std::back_inserter(due));
  pending_.erase(pending_.begin(), firstLater);
  for (PendingLoad& load : due) {
    if (load.done) load.done(fills(load.network, load.kind));
  }
}

void AdSimulation::finishIfTimeUp() {
  // In a scenario run the clock does not end ads; they stay up until finish is called, as the
  // script's "ads finish" does.
  if (!showing_ || engine_.launchOptions().flag("scenario")) return;
  const double duration = showing_->ad.kind == AdKind::Rewarded ? kRewardedSeconds : kInterstitialSeconds;
  // Unscaled time is used, so an ad still ends while the game's time scale is zero.
  if (engine_.time().unscaledTime() - showing_->shownAt + kTimeTolerance >= duration)
    finish(AdEnd::Completed);
}

void AdSimulation::emit(AdNetwork network, std::string_view what) {
  engine_.trace().emit("ad", std::string(adNetworkName(network)) + " " + std::string(what));
}

}  // namespace platform
