/*
 * Passes AdMob's application id to the running simulated screen and reads it back from there; this
 * class keeps no state of its own.
 */
#include "platform/ads/AdmobSdk.h"

#include "platform/ads/AdSimulation.h"

namespace platform {

void AdmobSdk::Initialize(const std::string& appId) {
  if (AdSimulation* screen = AdSimulation::running()) screen->setInitialized(AdNetwork::Admob, appId);
}

std::optional<std::string> AdmobSdk::InitializedAppId() {
  AdSimulation* screen = AdSimulation::running();
  return screen ? screen->initializedWith(AdNetwork::Admob) : std::nullopt;
}

}  // namespace platform
