#pragma once

#include <string>

#include "platform/ads/AdTypes.h"
#include "sdk/MediationFiles.h"
#include "sdk/SdkWorld.h"

namespace fuzz_sdk {

/// The SDK started as the game starts it (holder, logs, ads and analytics managers) against a server
/// that serves the two given files; the game's own files are shipped for the fallback.
class SdkRun {
 public:
  SdkRun(const std::string& mediationFile, const std::string& analyticsFile);

  /// A well-formed mediation file that lists every placement with every network (built once).
  static const std::string& everyPlacementFile();

  /// Every placement, the unknown one included, asks for an interstitial, then for a rewarded video;
  /// whatever shows is ended at once.
  void showEveryPlacement();
  /// Shows, hides and destroys the banner, with frames in between for its polling.
  void cycleBanner();
  /// Every event of the vocabulary, plain and numbered, and a free-text one.
  void logEveryEvent();
  /// Adds a new analytics manager and runs its start, which downloads `analyticsFile`.
  void startAnalytics(const std::string& analyticsFile);
  /// Destroys the analytics manager and drops the log lines captured so far: what an input made is
  /// freed within it, so a shared run does not look like a leak to the fuzzer.
  void stopAnalytics();
  /// False once another engine was made: the SDK's class-level lookups then no longer find this one's.
  bool isCurrent();

 private:
  void endAdOnScreen(platform::AdEnd end);

  // Before the world, so that a reward paid while the world goes down still finds it.
  int rewards_ = 0;
  testing_support::SdkWorld world_;
  KestoAdsManager& ads_;
  KestoAnalyticsManager* analytics_;
};

}  // namespace fuzz_sdk
