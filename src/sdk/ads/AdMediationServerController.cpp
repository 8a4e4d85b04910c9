/*
 * Turns the JSON text of a mediation file into a MediationConfiguration and hands it to a
 * MediationReceiver. DownloadAdsData starts the request, lets the caller work while it is on its
 * way, then waits; the received text passes through parseMediationFile, which checks its shape
 * before anything is applied. populateKestoAdsParamsFromResponse then reads the tree, applies the
 * result, logs what the file said and raises the ready event last. populateKestoAdsParamsFromFile
 * takes the same path for a text already at hand. The readers below the public methods rely on the
 * shape check having passed.
 */
#include "sdk/ads/AdMediationServerController.h"

#include "sdk/ServerFileDownload.h"
#include "sdk/ads/KestoConstants.h"
#include "sdk/ads/KestoUtils.h"
#include "sdk/services/KestoLogsManager.h"

using platform::JsonNode;
using K = KestoConstants;

namespace {

// Gives the enum converters a string in every case: a node without text becomes "" instead of an
// empty optional.
std::string textOf(const JsonNode& node) {
  return node.text().value_or("");
}

// Absence is accepted, a wrong type is not: a holder without "Network" passes, while "Network":
// "ADMOB" fails because it is a string and not an array.
bool networkListValid(const JsonNode& holder) {
  const JsonNode networks = holder.member(K::KEY_Network);
  return !networks.exists() || networks.isArray();
}

// One bad list rejects the whole format, and through validMediationFile the whole file, however
// many other placeholders are well formed.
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

void AdMediationServerController::DownloadAdsData(MediationReceiver& manager, platform::Engine& engine,
                                                  const WhileWaiting& whileWaiting) {
  // The callbacks capture this function's arguments by reference. That holds because finish waits
  // for the answer inside this call, so they run while the arguments still exist.
  const ServerFileDownload download(
      {kTypeName, AdsMediationURL, "Dear Developer Select Domain Name For Cross Promotion", "AllDataJson: "},
      parseMediationFile, [&](const JsonNode& root) { populateKestoAdsParamsFromResponse(root, manager); },
      [&] { manager.ReadJsonAdsDataFromFile(); });
  std::optional<ServerFileDownload::Request> request = download.begin(engine);
  // Without a selected domain there is no request to wait for, so neither whileWaiting nor finish
  // is reached. baseURL is cleared so that it does not keep the address of an earlier download.
  if (!request) {
    baseURL.clear();
    return;
  }
  // Must come before finish, which blocks until the answer is there, and before the move below,
  // which gives away the request that owns the server string.
  whileWaiting(request->server);
  download.finish(engine, std::move(*request), baseURL, packagesURL);
}

std::optional<JsonNode> AdMediationServerController::parseMediationFile(std::string_view text) {
  std::optional<JsonNode> root = ServerFileDownload::parse(text);
  if (!root || !validMediationFile(*root)) return std::nullopt;
  return root;
}

// Checks containers only. Network names, placeholder names and ids are not looked at, so a file
// naming an unknown network still passes.
bool AdMediationServerController::validMediationFile(const JsonNode& root) {
  const JsonNode adType = root.member(K::KEY_AdType);
  return networkListValid(adType.member(K::KEY_BanerAd)) &&
         placeholdersValid(adType.member(K::KEY_Interstitial)) &&
         placeholdersValid(adType.member(K::KEY_Rewarded));
}

// Starts from a default configuration and overwrites what the file mentions. With "AllEnabled"
// false the function returns early, leaving the ids and the formats at their defaults even if the
// file lists them.
MediationConfiguration AdMediationServerController::readMediationFile(const JsonNode& root) {
  MediationConfiguration read;
  read._KestoLogs = root.member(K::KEY_KestoLogs).asBool();
  read._AllEnabled = root.member(K::KEY_AllEnabled).asBool();
  // Nothing else is read once ads are off.
  if (!read._AllEnabled) return read;
  // Tested with has first, so that a file without the key keeps the record's own default instead
  // of whatever asBool gives for a missing node.
  if (root.has(K::KEY_TestMode)) read._TestMode = root.member(K::KEY_TestMode).asBool();
  if (root.has(K::KEY_AdIDs)) read._kestoAdNetworkIDS = readIds(root.member(K::KEY_AdIDs));
  const JsonNode adType = root.member(K::KEY_AdType);
  if (adType.exists()) read._kestoAdType = readFormats(adType);
  return read;
}

// The order of logging and applying matters, because applying the configuration also sets the log
// switch that later messages pass through.
void AdMediationServerController::populateKestoAdsParamsFromResponse(const JsonNode& root,
                                                                     MediationReceiver& manager) {
  const MediationConfiguration file = readMediationFile(root);
  // Either message about the logs is shown: "Disabled" is written before the file switches them off.
  if (!file._KestoLogs) log("KestoLogs are Disabled From Server Side");
  manager.applyMediation(file);
  if (file._KestoLogs) log("KestoLogs are enabled From Server Side");
  // With ads off the manager is called twice: first with the file's configuration, then with the
  // empty one. The return keeps the ready event from being raised.
  if (!file._AllEnabled) {
    // Written under the file's switch, before the empty configuration turns the logs back on.
    log("Ads are Disabled From Server Side");
    populateKestoAdsParamsEmpty(manager);
    return;
  }
  log("Ads are enabled From Server Side");
  // Missing ids are reported but undo nothing: the configuration has already been applied above.
  if (!file._kestoAdNetworkIDS) logError("Error in json response format");
  // Raised last, so listeners run after the manager has taken the new configuration.
  if (file.ready()) onPopulateKestoAdsParmsCallback.raise();
}

void AdMediationServerController::populateKestoAdsParamsFromFile(std::string_view json,
                                                                 MediationReceiver& manager) {
  // A rejected text replaces the current configuration with the empty one, whereas a downloaded
  // text that does not parse is only reported.
  if (const auto root = parseMediationFile(json)) {
    populateKestoAdsParamsFromResponse(*root, manager);
  } else {
    populateKestoAdsParamsEmpty(manager);
  }
}

void AdMediationServerController::populateKestoAdsParamsEmpty(MediationReceiver& manager) {
  manager.applyMediation(MediationConfiguration::empty());
}

// The optional is stored as it is, without textOf, so an id that is absent from the file stays
// distinguishable from an empty string.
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

// Expects an "AdType" node that passed validMediationFile. The banner has one network list of its
// own, while the interstitial and rewarded formats have one list for each placeholder.
KestoAdType AdMediationServerController::readFormats(const JsonNode& adType) {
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
  return records;
}

// Keeps the file's order, which is the order of preference. For ["VEXA", "ADMOB"] a waterfall
// tries VEXA first, and the AdMob banner is not set up because ADMOB is not in front. Elements are
// not checked by the validator; one without text is converted as "" and still takes a place in the
// list.
std::vector<AdNetworkName> AdMediationServerController::readNetworks(const JsonNode& networks) {
  std::vector<AdNetworkName> read;
  read.reserve(networks.size());
  for (std::size_t i = 0; i < networks.size(); ++i)
    read.push_back(KestoUtils::GetNetworkNameEnumFromString(textOf(networks.at(i))));
  return read;
}

// The member's key names the placeholder and its value holds the networks. Entries stay in the
// order members gives them, and findPlacement returns the first match, so of two entries for the
// same placeholder the earlier one is used.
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
