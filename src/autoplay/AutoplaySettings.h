#pragma once

namespace autoplay {

/// What a bot run is asked to do.
struct AutoplaySettings {
  int levels = 6;               ///< levels to play, won or lost
  int endlessEvery = 0;         ///< every Nth game is the endless mode; 0 never
  double stuckSeconds = 120.0;  ///< simulated seconds without progress after which the run gives up
  int framesPerSecond = 60;     ///< of the simulated clock, for the bot's reaction time
};

}  // namespace autoplay
