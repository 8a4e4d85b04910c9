/*
 * Keeps one interstitial ad ready and tells listeners about its life. load() asks AdSimulation for
 * an ad, loadFinished() records the answer, Show() spends the ad and closed() asks for the next
 * one. The flags loaded_ and loading_ carry the state between these steps, and the callbacks
 * capture this, so the service must still exist when they run.
 */
#include "platform/crosspromo/CrossPromoInterstitial.h"

#include <algorithm>

#include "platform/ads/AdSimulation.h"
#include "platform/core/Engine.h"

namespace platform {
namespace {

constexpr const char* kAdText = "kestoads interstitial";

}  // namespace

CrossPromoInterstitial::CrossPromoInterstitial(Engine& engine) : engine_(engine) {
  load();
}

CrossPromoInterstitial* CrossPromoInterstitial::Instance() {
  Engine* engine = Engine::current();
  return engine ? &engine->service<CrossPromoInterstitial>() : nullptr;
}

bool CrossPromoInterstitial::isLoaded() {
  // Asking is what retries a failed load: there is no timer to wait on.
  if (!loaded_) load();
  return loaded_;
}

bool CrossPromoInterstitial::Show() {
  if (!isLoaded()) return false;
  AdSimulation::ShowReports reports{{}, [this](AdEnd end) { closed(std::string(adEndName(end))); }};
  if (!engine_.service<AdSimulation>().showFullScreen(AdNetwork::KestoAds, AdKind::Interstitial,
                                                      std::move(reports))) {
    // A refused show leaves loaded_ set, so a later Show() can use the same ad.
    return false;
  }
  // Cleared before the listeners run, so one that calls Show() can't spend the same ad twice.
  loaded_ = false;
  notify(Event::Opening, kAdText);
  return true;
}

CrossPromoInterstitial::ListenerId CrossPromoInterstitial::addOnLoaded(Listener listener) {
  return add(Event::Loaded, std::move(listener));
}

CrossPromoInterstitial::ListenerId CrossPromoInterstitial::addOnOpening(Listener listener) {
  return add(Event::Opening, std::move(listener));
}

CrossPromoInterstitial::ListenerId CrossPromoInterstitial::addOnClosed(Listener listener) {
  return add(Event::Closed, std::move(listener));
}

void CrossPromoInterstitial::removeListener(ListenerId id) {
  std::erase_if(listeners_, [id](const Entry& entry) { return entry.id == id; });
}

void CrossPromoInterstitial::load() {
  if (loading_) return;
  // Set before scheduling, so even a callback that runs at once leaves the flag cleared.
  loading_ = true;
  engine_.service<AdSimulation>().scheduleLoad(AdNetwork::KestoAds, AdKind::Interstitial,
                                               [this](bool filled) { loadFinished(filled); });
}

void CrossPromoInterstitial::loadFinished(bool filled) {
  loading_ = false;
  loaded_ = filled;
  if (filled) notify(Event::Loaded, kAdText);
}

void CrossPromoInterstitial::closed(const std::string& how) {
  notify(Event::Closed, how);
  load();
}

CrossPromoInterstitial::ListenerId CrossPromoInterstitial::add(Event event, Listener listener) {
  // Ids are unique across the three events, so removeListener() needs no event.
  const ListenerId id = nextId_++;
  listeners_.push_back({id, event, std::move(listener)});
  return id;
}

void CrossPromoInterstitial::notify(Event event, const std::string& text) {
  // A copy: a listener may add or remove listeners.
  const std::vector<Entry> listeners = listeners_;
  for (const Entry& entry : listeners) {
    // A listener removed during this round is still called and one added waits for the next event.
    // An empty function is skipped, since calling it would throw.
    if (entry.event == event && entry.listener) entry.listener(text);
  }
}

}  // namespace platform
