#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/json/JsonNode.h"
#include "sdk/SdkReadyEvent.h"
#include "sdk/ServerFileDownload.h"
#include "sdk/services/AnalyticsConfiguration.h"
#include "sdk/services/AnalyticsReceiver.h"

namespace platform {
class Engine;
}  // namespace platform

/// Fetches the per-application analytics file at start-up, reads it into a configuration and hands
/// that to the analytics manager.
class KestoAnalyticsServerController {
 public:
  /// The sender name the log switch shows.
  static constexpr std::string_view kTypeName = "KestoAnalyticsServerController";
  static constexpr const char* KestoAnalyticsURL = "KestoAnalytics/";

  /// Raised when a file with "AnalyticsEnabled" true has been applied.
  static SdkReadyEvent onPopulateKestoAdsParmsCallback;

  /// The single controller, created on first use.
  static KestoAnalyticsServerController& Instance();

  /// Fetches and applies the file (blocking); falls back to the manager's shipped file when the
  /// server cannot serve it. Takes over `early`, the request StartEarly made, when it is one.
  void DownloadAllJsonData(AnalyticsReceiver& manager, platform::Engine& engine,
                           std::optional<ServerFileDownload::Request> early);
  /// Starts the manager's download from `server`, the ads file's server, before the manager starts.
  /// Its address draws its random number now, right after the ads file's, which is when it drew it
  /// when the downloads ran one after the other.
  ServerFileDownload::Request StartEarly(AnalyticsReceiver& manager, platform::Engine& engine,
                                         const std::string& server);
  /// Applies a parsed file and reports what it said; raises the ready event when analytics are on.
  void populateKestoAnalyticsParamsFromResponse(const platform::JsonNode& root, AnalyticsReceiver& manager);
  /// A text the reader rejects applies the empty configuration.
  void populateKestoAnalyticsParamsFromFile(std::string_view json, AnalyticsReceiver& manager);
  /// Analytics off, debug mode off, both ids empty.
  void PopulateKestoAnalyticsParamsEmpty(AnalyticsReceiver& manager);

  /// What a file says; none when it turns analytics off, which changes nothing.
  static std::optional<AnalyticsConfiguration> readAnalyticsFile(const platform::JsonNode& root);

  std::string baseURL;
  std::string packagesURL;

 private:
  KestoAnalyticsServerController() = default;

  ServerFileDownload download(AnalyticsReceiver& manager);
};
