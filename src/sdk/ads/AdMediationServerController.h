#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonNode.h"
#include "sdk/SdkReadyEvent.h"
#include "sdk/ads/AdNetworkName.h"
#include "sdk/ads/KestoAdNetworkIDS.h"
#include "sdk/ads/MediationConfiguration.h"
#include "sdk/ads/MediationReceiver.h"
#include "sdk/ads/PlaceHolder.h"

namespace platform {
class Engine;
}  // namespace platform

/// Raised when a complete mediation configuration has been applied.
using OnPopulateKestoAdsParm = SdkReadyEvent::Listener;

/// Fetches the per-application mediation file at start-up, reads it into a configuration and hands
/// that to the ads manager. The file replaces the manager's records wholesale; nothing is merged.
class AdMediationServerController {
 public:
  /// The sender name the log switch shows.
  static constexpr std::string_view kTypeName = "AdMediationServerController";
  static constexpr const char* AdsMediationURL = "AdsMediation/";

  /// Raised when a file with "AllEnabled" true and "AdType" present has been applied.
  static SdkReadyEvent onPopulateKestoAdsParmsCallback;

  /// The single controller, created on first use.
  static AdMediationServerController& Instance();

  /// Called with the server's base URL once the request is on its way, before it is waited for.
  using WhileWaiting = std::function<void(const std::string& server)>;

  /// Fetches and applies the file (blocking); falls back to the manager's shipped file when the
  /// server cannot serve it.
  void DownloadAdsData(MediationReceiver& manager, platform::Engine& engine,
                       const WhileWaiting& whileWaiting);
  /// Applies a parsed file and reports what it said; raises the ready event when it is complete.
  void populateKestoAdsParamsFromResponse(const platform::JsonNode& root, MediationReceiver& manager);
  /// A text that is not a valid mediation file applies the empty configuration.
  void populateKestoAdsParamsFromFile(std::string_view json, MediationReceiver& manager);
  /// Ads off, logs on, empty ids and formats; the ready event is not raised.
  void populateKestoAdsParamsEmpty(MediationReceiver& manager);

  /// The root of a mediation file; none when the reader rejects the text or a "placeholder" is not an
  /// object or a "Network" not an array, so that a malformed file is never half applied.
  static std::optional<platform::JsonNode> parseMediationFile(std::string_view text);
  /// False when a "placeholder" is not an object or a "Network" not an array.
  static bool validMediationFile(const platform::JsonNode& root);
  /// What a valid file says. A file that turns ads off says only whether the logs are on.
  static MediationConfiguration readMediationFile(const platform::JsonNode& root);

  std::string baseURL;
  std::string packagesURL;

 private:
  AdMediationServerController() = default;

  static KestoAdNetworkIDS readIds(const platform::JsonNode& ids);
  static KestoAdType readFormats(const platform::JsonNode& adType);
  static std::vector<AdNetworkName> readNetworks(const platform::JsonNode& networks);
  static std::vector<PlaceHolder> readPlaceholders(const platform::JsonNode& format);
  void log(std::string_view message) const;
  void logError(std::string_view message) const;
};
