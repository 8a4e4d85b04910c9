#include "sdk/ads/AdMediationServerController.h"

#include "sdk/ServerFileDownload.h"
#include "sdk/ads/KestoAdsManager.h"
#include "sdk/ads/KestoConstants.h"
#include "sdk/ads/KestoUtils.h"
#include "sdk/services/KestoAnalyticsServerController.h"
#include "sdk/services/KestoLogsManager.h"

using platform::JsonNode;
using K = KestoConstants;

namespace {

std::string textOf(const JsonNode& node) {
  return node.text().value_or("");
}

bool networkListValid(const JsonNode& holder) {
  const JsonNode networks = holder.member(K::KEY_Network);
  return !networks.exists() || networks.isArray();
}

bool placeholdersValid(const JsonNode& format) {
  const JsonNode placeholders = format.member(K::KEY_placeholder);
  if (!placeholders.exists()) return true;
  if (!placeholders.isObject()) return false;
  // One pass over the members: a lookup by name for each would make large files quadratic.
  for (const auto& [name, holder] : placeholders.members())
    if (!networkListValid(holder)) return false;
  return true;
}

}  // namespace

SdkReadyEvent AdMediationServerController::onPopulateKestoAdsParmsCallback;

AdMediationServerController& AdMediationServerController::Instance() {
  static AdMediationServerController controller;
  return controller;
}

void AdMediationServerController::DownloadAdsData(KestoAdsManager& manager) {
  const ServerFileDownload download(
      {kTypeName, AdsMediationURL, "Dear Developer Select Domain Name For Cross Promotion", "AllDataJson: "},
      parseMediationFile, [&](const JsonNode& root) { populateKestoAdsParamsFromResponse(root, manager); },
      [&] { manager.ReadJsonAdsDataFromFile(); });
  std::optional<ServerFileDownload::Request> request = download.begin(manager.engine());
  if (!request) {
    baseURL.clear();
    return;
  }
  // The analytics file travels while this one does, so that start-up waits for one time-out, not two.
  KestoAnalyticsServerController::Instance().StartEarly(manager.engine(), request->server);
  download.finish(std::move(*request), baseURL, packagesURL);
}

std::optional<JsonNode> AdMediationServerController::parseMediationFile(std::string_view text) {
  std::optional<JsonNode> root = ServerFileDownload::parse(text);
  if (!root || !validMediationFile(*root)) return std::nullopt;
  return root;
}

bool AdMediationServerController::validMediationFile(const JsonNode& root) {
  const JsonNode adType = root.member(K::KEY_AdType);
  return networkListValid(adType.member(K::KEY_BanerAd)) &&
         placeholdersValid(adType.member(K::KEY_Interstitial)) &&
         placeholdersValid(adType.member(K::KEY_Rewarded));
}

void AdMediationServerController::populateKestoAdsParamsFromResponse(const JsonNode& root,
                                                                     KestoAdsManager& manager) {
  // Either message is shown: the logs are still on while it is written.
  if (root.member(K::KEY_KestoLogs).asBool()) {
    manager._KestoLogs = true;
    log("KestoLogs are enabled From Server Side");
  } else {
    log("KestoLogs are Disabled From Server Side");
    manager._KestoLogs = false;
  }

  if (!root.member(K::KEY_AllEnabled).asBool()) {
    log("Ads are Disabled From Server Side");
    populateKestoAdsParamsEmpty(manager);
    return;
  }
  manager._AllEnabled = true;
  log("Ads are enabled From Server Side");

  if (root.has(K::KEY_TestMode)) manager._TestMode = root.member(K::KEY_TestMode).asBool();
  if (root.has(K::KEY_AdIDs)) {
    manager._kestoAdNetworkIDS = readIds(root.member(K::KEY_AdIDs));
  } else {
    logError("Error in json response format");
  }

  const JsonNode adType = root.member(K::KEY_AdType);
  if (!adType.exists()) return;
  KestoAdType records;
  const JsonNode banner = adType.member(K::KEY_BanerAd);
  records._kestoBannerMediation._isEnabled = banner.member(K::KEY_Enabled).asBool();
  records._kestoBannerMediation._position =
      KestoUtils::GetBannerPositionEnumFromString(textOf(banner.member(K::KEY_Position)));
  records._kestoBannerMediation._size =
      KestoUtils::GetBannerSizeEnumFromString(textOf(banner.member(K::KEY_Size)));
  records._kestoBannerMediation._adNetworkName = readNetworks(banner.member(K::KEY_Network));
  records._kestoInterstitialMediation._placeHolder = readPlaceholders(adType.member(K::KEY_Interstitial));
  records._kestoRewardedMediation._placeHolder = readPlaceholders(adType.member(K::KEY_Rewarded));
  manager._kestoAdType = std::move(records);

  onPopulateKestoAdsParmsCallback.raise();
}

void AdMediationServerController::populateKestoAdsParamsFromFile(std::string_view json,
                                                                 KestoAdsManager& manager) {
  if (const auto root = parseMediationFile(json)) {
    populateKestoAdsParamsFromResponse(*root, manager);
  } else {
    populateKestoAdsParamsEmpty(manager);
  }
}

void AdMediationServerController::populateKestoAdsParamsEmpty(KestoAdsManager& manager) {
  manager._TestMode = false;
  manager._KestoLogs = true;
  manager._AllEnabled = false;
  KestoAdNetworkIDS ids;
  for (auto field :
       {&KestoAdNetworkIDS::_admobAppID, &KestoAdNetworkIDS::_admobBannerID,
        &KestoAdNetworkIDS::_admobInterstitialID, &KestoAdNetworkIDS::_admobRewardedID,
        &KestoAdNetworkIDS::_vexaAppID, &KestoAdNetworkIDS::_fbBannerID, &KestoAdNetworkIDS::_fbInterID,
        &KestoAdNetworkIDS::_fbRewardedID, &KestoAdNetworkIDS::_ISAPPID, &KestoAdNetworkIDS::_AppLovinSDKKey,
        &KestoAdNetworkIDS::_MopubBannerID, &KestoAdNetworkIDS::_MopubInterstitialID,
        &KestoAdNetworkIDS::_MopubRewardedID})
    ids.*field = "";
  manager._kestoAdNetworkIDS = std::move(ids);
  manager._kestoAdType = KestoAdType{};
}

KestoAdNetworkIDS AdMediationServerController::readIds(const JsonNode& ids) {
  KestoAdNetworkIDS read;
  read._admobAppID = ids.member(K::KEY_AdmobAppID).text();
  read._admobBannerID = ids.member(K::KEY_AdmobBannerID).text();
  read._admobInterstitialID = ids.member(K::KEY_AdmobInterstitialID).text();
  read._admobRewardedID = ids.member(K::KEY_AdmobRewardedID).text();
  read._vexaAppID = ids.member(K::KEY_VexaAppID).text();
  read._fbBannerID = ids.member(K::KEY_FBBannerID).text();
  read._fbInterID = ids.member(K::KEY_FBInterID).text();
  read._fbRewardedID = ids.member(K::KEY_FBRewardedID).text();
  read._ISAPPID = ids.member(K::KEY_ISAPPID).text();
  read._AppLovinSDKKey = ids.member(K::KEY_AppLovinSDKKey).text();
  read._MopubBannerID = ids.member(K::KEY_MopubBannerID).text();
  read._MopubInterstitialID = ids.member(K::KEY_MopubInterstitialID).text();
  read._MopubRewardedID = ids.member(K::KEY_MopubRewardedID).text();
  return read;
}

std::vector<AdNetworkName> AdMediationServerController::readNetworks(const JsonNode& networks) {
  std::vector<AdNetworkName> read;
  read.reserve(networks.size());
  for (std::size_t i = 0; i < networks.size(); ++i)
    read.push_back(KestoUtils::GetNetworkNameEnumFromString(textOf(networks.at(i))));
  return read;
}

std::vector<PlaceHolder> AdMediationServerController::readPlaceholders(const JsonNode& format) {
  const JsonNode placeholders = format.member(K::KEY_placeholder);
  std::vector<PlaceHolder> read;
  read.reserve(placeholders.size());
  for (const auto& [name, holder] : placeholders.members())
    read.push_back(
        {KestoUtils::GetPlaceholderNameEnumFromString(name), readNetworks(holder.member(K::KEY_Network))});
  return read;
}

void AdMediationServerController::log(std::string_view message) const {
  KestoLogsManager::Info(kTypeName, message);
}

void AdMediationServerController::logError(std::string_view message) const {
  KestoLogsManager::Error(kTypeName, message);
}
