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

void KestoAnalyticsServerController::DownloadAllJsonData(KestoAnalyticsManager& manager) {
  const ServerFileDownload download(
      {kTypeName, KestoAnalyticsURL, "Dear Developer Select Domain Name", "AllJsonData: "},
      ServerFileDownload::parse,
      [&](const platform::JsonNode& root) { populateKestoAnalyticsParamsFromResponse(root, manager); },
      [&] { manager.ReadJsonAdsDataFromFile(); });
  download.run(manager.engine(), baseURL, packagesURL);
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
