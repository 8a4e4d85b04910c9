#pragma once

#include "content/GameSetup.h"
#include "platform/core/Engine.h"
#include "profile/FreshProfile.h"

namespace testing_support {

/// The game as it ships: an engine set up by the game on the shipped files, over a new profile.
class ShippedGame {
 public:
  explicit ShippedGame(platform::DeviceInfo device = {}, std::uint32_t seed = 1)
      : engine(platform::EngineSettings{
            .seed = seed, .assets = platform::Assets(SQUADFIRE_ASSETS_DIR), .device = std::move(device)}) {
    content::setUpGame(engine);
  }

  /// Runs frames up to and including the first one at or after `seconds` of game time.
  void runUntil(double seconds) {
    while (engine.time().frameCount() == 0 || engine.time().time() < seconds - 1e-9) engine.runFrame();
  }

  FreshProfile profile;
  platform::Engine engine;
};

}  // namespace testing_support
