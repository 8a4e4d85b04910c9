#pragma once

#include <string>
#include <string_view>

namespace platform {

enum class VexaShowResult { Failed, Skipped, Finished };
/// "Failed", "Skipped", "Finished".
std::string_view vexaShowResultName(VexaShowResult result);

/// What Vexa Ads reports to the game. The game registers one listener and clears it
/// (VexaAds::SetListener(nullptr)) before the listener goes.
class VexaAdsListener {
 public:
  virtual ~VexaAdsListener() = default;
  virtual void OnVexaAdsReady(const std::string& placement) = 0;
  virtual void OnVexaAdsDidError(const std::string& message) = 0;
  virtual void OnVexaAdsDidStart(const std::string& placement) = 0;
  virtual void OnVexaAdsDidFinish(const std::string& placement, VexaShowResult result) = 0;
};

}  // namespace platform
