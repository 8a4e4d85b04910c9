#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace app {

/// What the runner was asked to do. Empty texts stand for the defaults.
struct LaunchSettings {
  std::string script;                 ///< scenario file to run
  std::string profile;                ///< profile file; else the player's profile
  std::string assets;                 ///< shipped files; else the folder beside the executable
  std::optional<std::uint32_t> seed;  ///< else a random one
  int framesPerSecond = 60;           ///< of the simulated clock
  std::string scene;                  ///< first scene; else build index 0
  std::optional<double> seconds;      ///< real seconds to run (after the script, if any)
  bool trace = false;                 ///< print every trace event as it happens
  std::string configServer;           ///< URL handed to the services as the "config-server" launch option
  bool wallClock = false;             ///< frames timed by the machine's clock (a window), not simulated
  bool autoplay = false;              ///< the bot plays instead of a script
  int levels = 6;                     ///< levels the bot plays
  int endlessEvery = 0;               ///< every Nth game of the bot is the endless mode; 0 never
  bool figures = false;               ///< the bot's run prints speed and memory figures per level
};

}  // namespace app
