/*
 * Obtains the analytics file and turns its JSON into settings for a receiver. ServerFileDownload
 * does the transfer and gets two callbacks, one for the parsed tree and one that falls back to the
 * shipped file. Both sources meet in populateKestoAnalyticsParamsFromResponse, which reads the
 * tree, applies the result and then raises the ready event. The controller is one shared object
 * that stores no receiver; the caller passes it in.
 */
#include "sdk/services/KestoAnalyticsServerController.h"

#include <utility>

#include "sdk/services/KestoAnalyticConstants.h"
#include "sdk/services/KestoLogsManager.h"

using K = KestoAnalyticConstants;

SdkReadyEvent KestoAnalyticsServerController::onPopulateKestoAdsParmsCallback;

KestoAnalyticsServerController& KestoAnalyticsServerController::Instance() {
  static KestoAnalyticsServerController controller;
  return controller;
}

// Both callbacks hold the manager by reference, so it must outlive the returned object and
// whatever keeps copies of those callbacks.
ServerFileDownload KestoAnalyticsServerController::download(AnalyticsReceiver& manager) {
  return ServerFileDownload(
      {kTypeName, KestoAnalyticsURL, "Dear Developer Select Domain Name", "AllJsonData: "},
      ServerFileDownload::parse,
      [this, &manager](const platform::JsonNode& root) {
        populateKestoAnalyticsParamsFromResponse(root, manager);
      },
      [&manager] { manager.ReadJsonAdsDataFromFile(); });
}

void KestoAnalyticsServerController::DownloadAllJsonData(AnalyticsReceiver& manager, platform::Engine& engine,
                                                         std::optional<ServerFileDownload::Request> early) {
  const ServerFileDownload files = download(manager);
  std::optional<ServerFileDownload::Request> request = files.begin(engine, std::move(early));
  if (!request) {
    // Without a request there is nothing to finish, and clearing the address keeps one from an
    // earlier download from lingering.
    baseURL.clear();
    return;
  }
  files.finish(engine, std::move(*request), baseURL, packagesURL);
}

ServerFileDownload::Request KestoAnalyticsServerController::StartEarly(AnalyticsReceiver& manager,
                                                                       platform::Engine& engine,
                                                                       const std::string& server) {
  // The download object is a temporary and only the request survives it; DownloadAllJsonData
  // builds a matching one later to finish the request.
  return download(manager).start(engine, server);
}

// No value means the enabled entry read as false; the rest of the file is then not looked at.
std::optional<AnalyticsConfiguration> KestoAnalyticsServerController::readAnalyticsFile(
    const platform::JsonNode& root) {
  if (!root.member(K::KEY_AnalyticsEnabled).asBool()) return std::nullopt;
  AnalyticsConfiguration read{true, std::nullopt, std::nullopt};
  // has() tells an absent key from one set to false: without "DebugMode" the receiver keeps its
  // own setting, while "DebugMode": false switches it off.
  if (root.has(K::KEY_DebugMode)) read._DebugMode = root.member(K::KEY_DebugMode).asBool();
  if (root.has(K::KEY_AnalyticsIDs)) {
    const platform::JsonNode ids = root.member(K::KEY_AnalyticsIDs);
    read._adAnalyticsIDS =
        KestoAdAnalyticsIDS{ids.member(K::KEY_FlurryID).text(), ids.member(K::KEY_OneSignalID).text()};
  }
  return read;
}

void KestoAnalyticsServerController::populateKestoAnalyticsParamsFromResponse(const platform::JsonNode& root,
                                                                              AnalyticsReceiver& manager) {
  const std::optional<AnalyticsConfiguration> file = readAnalyticsFile(root);
  // This path leaves before applyAnalytics, so the receiver's values stay as they were and no
  // ready event is raised.
  if (!file) {
    KestoLogsManager::Info(kTypeName, "Analytics are Disabled From Server Side");
    return;
  }
  // Has to come before raise(), since the manager's handler reads the fields this call fills.
  manager.applyAnalytics(*file);
  KestoLogsManager::Info(kTypeName, "Analytics are enabled From Server Side");
  // Missing ids are reported but do not stop the event; the manager's handler checks for its key
  // itself.
  if (!file->_adAnalyticsIDS) KestoLogsManager::Error(kTypeName, "Error in json response format");
  onPopulateKestoAdsParmsCallback.raise();
}

// Text that cannot be parsed applies the all-off settings and raises no ready event.
void KestoAnalyticsServerController::populateKestoAnalyticsParamsFromFile(std::string_view json,
                                                                          AnalyticsReceiver& manager) {
  if (const auto root = ServerFileDownload::parse(json)) {
    populateKestoAnalyticsParamsFromResponse(*root, manager);
  } else {
    PopulateKestoAnalyticsParamsEmpty(manager);
  }
}

void KestoAnalyticsServerController::PopulateKestoAnalyticsParamsEmpty(AnalyticsReceiver& manager) {
  // Its optional parts are all present, so the receiver's earlier debug mode and ids are replaced,
  // not kept.
  manager.applyAnalytics(AnalyticsConfiguration::empty());
}
