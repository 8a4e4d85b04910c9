#include "sdk/services/KestoAnalyticsServerController.h"

#include "sdk/ServerFileDownload.h"
#include "sdk/services/KestoAnalyticConstants.h"
#include "sdk/services/KestoAnalyticsManager.h"
#include "sdk/services/KestoLogsManager.h"

using K = KestoAnalyticConstants;

SdkReadyEvent KestoAnalyticsServerController::onPopulateKestoAdsParmsCallback;

KestoAnalyticsServerController& KestoAnalyticsServerController::Instance() {
  static KestoAnalyticsServerController controller;
  return controller;
}

ServerFileDownload KestoAnalyticsServerController::download(KestoAnalyticsManager& manager) {
  return ServerFileDownload(
      {kTypeName, KestoAnalyticsURL, "Dear Developer Select Domain Name", "AllJsonData: "},
      ServerFileDownload::parse,
      [this, &manager](const platform::JsonNode& root) {
        populateKestoAnalyticsParamsFromResponse(root, manager);
      },
      [&manager] { manager.ReadJsonAdsDataFromFile(); });
}

void KestoAnalyticsServerController::DownloadAllJsonData(KestoAnalyticsManager& manager) {
  const ServerFileDownload files = download(manager);
  std::optional<ServerFileDownload::Request> request =
      files.begin(manager.engine(), manager.takeEarlyDownload());
  if (!request) {
    baseURL.clear();
    return;
  }
  files.finish(std::move(*request), baseURL, packagesURL);
}

void KestoAnalyticsServerController::StartEarly(platform::Engine& engine, const std::string& server) {
  KestoAnalyticsManager* manager = KestoAnalyticsManager::Instance();
  if (!manager || &manager->engine() != &engine || !manager->awaitsStartUpDownload()) return;
  manager->setEarlyDownload(download(*manager).start(engine, server));
}

void KestoAnalyticsServerController::populateKestoAnalyticsParamsFromResponse(
    const platform::JsonNode& root, KestoAnalyticsManager& manager) {
  if (!root.member(K::KEY_AnalyticsEnabled).asBool()) {
    KestoLogsManager::Info(kTypeName, "Analytics are Disabled From Server Side");
    return;
  }
  manager._AnalyticsEnabled = true;
  KestoLogsManager::Info(kTypeName, "Analytics are enabled From Server Side");
  if (root.has(K::KEY_DebugMode)) manager._DebugMode = root.member(K::KEY_DebugMode).asBool();
  if (root.has(K::KEY_AnalyticsIDs)) {
    const platform::JsonNode ids = root.member(K::KEY_AnalyticsIDs);
    manager._adAnalyticsIDS =
        KestoAdAnalyticsIDS{ids.member(K::KEY_FlurryID).text(), ids.member(K::KEY_OneSignalID).text()};
  } else {
    KestoLogsManager::Error(kTypeName, "Error in json response format");
  }
  onPopulateKestoAdsParmsCallback.raise();
}

void KestoAnalyticsServerController::populateKestoAnalyticsParamsFromFile(std::string_view json,
                                                                          KestoAnalyticsManager& manager) {
  if (const auto root = ServerFileDownload::parse(json)) {
    populateKestoAnalyticsParamsFromResponse(*root, manager);
  } else {
    PopulateKestoAnalyticsParamsEmpty(manager);
  }
}

void KestoAnalyticsServerController::PopulateKestoAnalyticsParamsEmpty(KestoAnalyticsManager& manager) {
  manager._AnalyticsEnabled = false;
  manager._DebugMode = false;
  manager._adAnalyticsIDS = KestoAdAnalyticsIDS{"", ""};
}
