#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonNode.h"
#include "sdk/SdkReadyEvent.h"
#include "sdk/ads/AdNetworkName.h"
#include "sdk/ads/KestoAdNetworkIDS.h"
#include "sdk/ads/PlaceHolder.h"

class KestoAdsManager;

/// Raised when a complete mediation configuration has been applied.
using OnPopulateKestoAdsParm = SdkReadyEvent::Listener;

/// Fetches the per-application mediation file at start-up and applies it to the ads manager. The
/// file replaces the manager's records wholesale; nothing is merged.
class AdMediationServerController {
 public:
  /// The sender name the log switch shows.
  static constexpr std::string_view kTypeName = "AdMediationServerController";
  static constexpr const char* AdsMediationURL = "AdsMediation/";

  /// Raised when a file with "AllEnabled" true and "AdType" present has been applied.
  static SdkReadyEvent onPopulateKestoAdsParmsCallback;

  /// The single controller, created on first use.
  static AdMediationServerController& Instance();

  /// Fetches and applies the file (blocking); falls back to the manager's shipped file when the
  /// server cannot serve it. Starts the analytics manager's download too, before waiting.
  void DownloadAdsData(KestoAdsManager& manager);
  void populateKestoAdsParamsFromResponse(const platform::JsonNode& root, KestoAdsManager& manager);
  /// A text that is not a valid mediation file applies the empty configuration.
  void populateKestoAdsParamsFromFile(std::string_view json, KestoAdsManager& manager);
  /// Ads off, logs on, empty ids and formats; the ready event is not raised.
  void populateKestoAdsParamsEmpty(KestoAdsManager& manager);

  /// The root of a mediation file; none when the reader rejects the text or a "placeholder" is not an
  /// object or a "Network" not an array, so that a malformed file is never half applied.
  static std::optional<platform::JsonNode> parseMediationFile(std::string_view text);
  /// False when a "placeholder" is not an object or a "Network" not an array.
  static bool validMediationFile(const platform::JsonNode& root);

  std::string baseURL;
  std::string packagesURL;

 private:
  AdMediationServerController() = default;

  static KestoAdNetworkIDS readIds(const platform::JsonNode& ids);
  static std::vector<AdNetworkName> readNetworks(const platform::JsonNode& networks);
  static std::vector<PlaceHolder> readPlaceholders(const platform::JsonNode& format);
  void log(std::string_view message) const;
  void logError(std::string_view message) const;
};
