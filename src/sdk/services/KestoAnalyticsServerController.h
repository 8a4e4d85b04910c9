#pragma once

#include <string>
#include <string_view>

#include "platform/json/JsonNode.h"
#include "sdk/SdkReadyEvent.h"

namespace platform {
class Engine;
}  // namespace platform

class KestoAnalyticsManager;
class ServerFileDownload;

/// Fetches the per-application analytics file at start-up and applies it to the analytics manager.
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
  /// server cannot serve it. Takes over the request StartEarly made for the manager, if any.
  void DownloadAllJsonData(KestoAnalyticsManager& manager);
  /// Starts the download of the analytics manager that has yet to start (nothing when there is
  /// none), from `server`, the ads file's server. Its address draws its random number now, right
  /// after the ads file's, which is when it drew it when the downloads ran one after the other.
  void StartEarly(platform::Engine& engine, const std::string& server);
  void populateKestoAnalyticsParamsFromResponse(const platform::JsonNode& root,
                                                KestoAnalyticsManager& manager);
  /// A text the reader rejects applies the empty configuration.
  void populateKestoAnalyticsParamsFromFile(std::string_view json, KestoAnalyticsManager& manager);
  /// Analytics off, debug mode off, both ids empty.
  void PopulateKestoAnalyticsParamsEmpty(KestoAnalyticsManager& manager);

  std::string baseURL;
  std::string packagesURL;

 private:
  KestoAnalyticsServerController() = default;

  ServerFileDownload download(KestoAnalyticsManager& manager);
};
