#pragma once

#include <string>
#include <string_view>

#include "platform/json/JsonNode.h"
#include "sdk/SdkReadyEvent.h"

class KestoAnalyticsManager;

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
  /// server cannot serve it.
  void DownloadAllJsonData(KestoAnalyticsManager& manager);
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
};
