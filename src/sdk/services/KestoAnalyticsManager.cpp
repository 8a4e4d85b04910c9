/*
 * Keeps the analytics settings and passes game events on to the platform's analytics service.
 * awake records the instance and opens LogEvent; start has the server controller obtain the file,
 * whose values come back through applyAnalytics, and the ready event raised after that starts the
 * agent. An event must pass the awake flag, the enabled flag and the Flurry key, in that order,
 * and is dropped at the first that fails. onEnable has to run before the file is applied, or the
 * ready event finds no subscriber.
 */
#include "sdk/services/KestoAnalyticsManager.h"

#include <utility>

#include "platform/analytics/AnalyticsService.h"
#include "platform/core/Engine.h"
#include "platform/device/Application.h"
#include "sdk/SdkInstance.h"
#include "sdk/ServerFileDownload.h"
#include "sdk/ads/KestoAllPluginsDonotDestroy.h"
#include "sdk/ads/KestoUtils.h"
#include "sdk/services/AnalyticsConfiguration.h"
#include "sdk/services/KestoAnalyticConstants.h"
#include "sdk/services/KestoAnalyticsServerController.h"
#include "sdk/services/KestoLogsManager.h"

platform::Ref<KestoAnalyticsManager> KestoAnalyticsManager::_instance;

void KestoAnalyticsManager::reflect(platform::TypeBuilder<KestoAnalyticsManager>& type) {
  // LogEvent has three overloads, so the cast below picks the one taking text; without it the
  // member pointer would be ambiguous.
  type.field("isFromAwake", &KestoAnalyticsManager::isFromAwake)
      .field("_AnalyticsEnabled", &KestoAnalyticsManager::_AnalyticsEnabled)
      .field("_DebugMode", &KestoAnalyticsManager::_DebugMode)
      .operation("LogEvent", static_cast<void (KestoAnalyticsManager::*)(const std::string&)>(
                                 &KestoAnalyticsManager::LogEvent))
      .operation("ShouldProceedForAnalytics", &KestoAnalyticsManager::ShouldProceedForAnalytics);
}

KestoAnalyticsManager* KestoAnalyticsManager::Instance() {
  if (_instance) return _instance.get();
  return findKeptInstance(_instance);
}

void KestoAnalyticsManager::awake() {
  recordInstance(_instance, *this);
  keepAcrossScenes(gameObject());
  // start() depends on this, since LogEvent would refuse its launch events otherwise.
  isFromAwake = true;
}

void KestoAnalyticsManager::onEnable() {
  // The weak reference identifies the subscriber, and onDisable uses it to remove the handler; the
  // lambda itself holds only a bare pointer.
  KestoAnalyticsServerController::onPopulateKestoAdsParmsCallback.subscribe(
      weak_from_this(), [this] { KestoAnalyticsServerController_onPopulateKestoAdsParmsCallback(); });
}

void KestoAnalyticsManager::onDisable() {
  KestoAnalyticsServerController::onPopulateKestoAdsParmsCallback.unsubscribe(weak_from_this());
}

void KestoAnalyticsManager::start() {
  // Set before the download begins, so that from here on awaitsStartUpDownload is false and
  // startDownloadEarly cannot open a second request.
  startUpDownloadDone_ = true;
  // The exchange hands over the early request, if there is one, and leaves earlyDownload_ empty. A
  // plain move would leave the optional holding a moved-from request.
  KestoAnalyticsServerController::Instance().DownloadAllJsonData(*this, engine(),
                                                                 std::exchange(earlyDownload_, std::nullopt));
  const platform::Application& application = engine().application();
  // These follow the download call because LogEvent drops events while _AnalyticsEnabled is false,
  // its default. The first two join their parts with a hyphen, the domain with an underscore.
  LogEvent(getStringFromEventType(KestoAnalyticsEvent::GameLaunch, 0) + "-" + application.identifier());
  LogEvent(getStringFromEventType(KestoAnalyticsEvent::VersionNo, 0) + "-" + application.version());
  LogEvent(getStringFromEventType(KestoAnalyticsEvent::DomainName, 0) + "_" +
           KestoUtils::NameOf(KestoAllPluginsDonotDestroy::selectedDomain()));
}

void KestoAnalyticsManager::startDownloadEarly(platform::Engine& engine, const std::string& server) {
  // The parameter hides the member function engine(), hence this->. Addresses are compared, so
  // only a manager running in that very engine goes on.
  if (&this->engine() != &engine || !awaitsStartUpDownload()) return;
  earlyDownload_ = KestoAnalyticsServerController::Instance().StartEarly(*this, engine, server);
}

bool KestoAnalyticsManager::awaitsStartUpDownload() const {
  // The last test keeps a repeated call from replacing a request already in flight.
  return isActiveAndEnabled() && !startUpDownloadDone_ && !earlyDownload_;
}

void KestoAnalyticsManager::onApplicationQuit() {
  LogEvent(KestoAnalyticsEvent::OnApplicationQuit);
}

void KestoAnalyticsManager::ReadJsonAdsDataFromFile() {
  ServerFileDownload::readShippedFile(
      engine(), typeName(), KestoAnalyticConstants::FILE_PATH_AnalyticData,
      "ReadJsonAdsDataFromFile() Analytics Json Data Not Found", platform::LogLevel::Error,
      [this](const std::string& text) {
        // The controller parses the text and comes back through applyAnalytics on this object, the
        // same way as for the server's file.
        KestoAnalyticsServerController::Instance().populateKestoAnalyticsParamsFromFile(text, *this);
      });
}

// Merges instead of replacing: the enabled flag is overwritten each time, the optional parts only
// when present. A file that leaves out debug mode while _DebugMode is true leaves it true.
void KestoAnalyticsManager::applyAnalytics(const AnalyticsConfiguration& configuration) {
  _AnalyticsEnabled = configuration._AnalyticsEnabled;
  if (configuration._DebugMode) _DebugMode = *configuration._DebugMode;
  // The record is replaced as a whole, so an id absent from the new record is not filled in from
  // the old one.
  if (configuration._adAnalyticsIDS) _adAnalyticsIDS = configuration._adAnalyticsIDS;
}

// The event brings no settings along; they are read from this object, which must have been filled
// before the event is raised.
void KestoAnalyticsManager::KestoAnalyticsServerController_onPopulateKestoAdsParmsCallback() {
  if (ShouldProceedForAnalytics()) IntializeFlurry();
}

void KestoAnalyticsManager::IntializeFlurry() {
  // This check has to pass first, because the next line dereferences both optionals without
  // testing them.
  if (!hasFlurryId()) return;
  engine().service<platform::AnalyticsService>().start(*_adAnalyticsIDS->_FlurryID, true, _DebugMode,
                                                       platform::AnalyticsLogLevel::VERBOSE);
}

void KestoAnalyticsManager::LogEvent(const std::string& EventName) {
  if (!isFromAwake) {
    KestoLogsManager::Error(typeName(), "LOAD SPLASH SCREEN ANALYTICS NOT WORKING...");
    return;
  }
  if (!ShouldProceedForAnalytics()) return;
  if (_DebugMode) log("KestoAnalytics EVENT: " + EventName);
  // The key is tested only at this point, so in debug mode an event is echoed to the log even when
  // no key is set.
  if (ShouldProceedForFlurry()) engine().service<platform::AnalyticsService>().logEvent(EventName);
}

void KestoAnalyticsManager::LogEvent(KestoAnalyticsEvent kestoAnalyticsEvent) {
  // The 0 shows only in numbered events: LevelPlay becomes "level-0-play".
  LogEvent(kestoAnalyticsEvent, 0);
}

void KestoAnalyticsManager::LogEvent(KestoAnalyticsEvent kestoAnalyticsEvent, int number) {
  LogEvent(getStringFromEventType(kestoAnalyticsEvent, number));
}

std::string KestoAnalyticsManager::getStringFromEventType(KestoAnalyticsEvent kestoAnalyticsEvent,
                                                          int number) {
  return kestoAnalyticsEventText(kestoAnalyticsEvent, number);
}

bool KestoAnalyticsManager::ShouldProceedForAnalytics() {
  if (_AnalyticsEnabled) return true;
  log("Analytics are disabled From Server");
  return false;
}

bool KestoAnalyticsManager::ShouldProceedForFlurry() {
  // With analytics off the second test is not reached, so the log names the switch and not the
  // key.
  return ShouldProceedForAnalytics() && hasFlurryId();
}

bool KestoAnalyticsManager::hasFlurryId() const {
  // A file without "AnalyticsIDs" leaves no record, which counts as an empty key.
  if (_adAnalyticsIDS && _adAnalyticsIDS->_FlurryID && !_adAnalyticsIDS->_FlurryID->empty()) return true;
  log("Flurry Id empty");
  return false;
}

void KestoAnalyticsManager::log(std::string_view message) const {
  KestoLogsManager::Info(typeName(), message);
}
