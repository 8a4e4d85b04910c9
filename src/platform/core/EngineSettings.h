#pragma once

#include <cstdint>
#include <memory>

#include "platform/assets/Assets.h"
#include "platform/device/DeviceInfo.h"
#include "platform/net/HttpClient.h"
#include "platform/time/FrameClock.h"

namespace platform {

/// What an engine is built with; every part has a default.
struct EngineSettings {
  std::unique_ptr<FrameClock> clock = nullptr;  ///< simulated 60 frames per second when empty
  std::uint32_t seed = 1;
  Assets assets = {};
  DeviceInfo device = {};
  /// The web client for the game's requests. When empty, every request fails with an error that says
  /// no client was installed (the application installs the real one).
  std::unique_ptr<HttpClient> http = nullptr;
};

}  // namespace platform
