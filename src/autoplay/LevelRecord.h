#pragma once

#include <string>

namespace autoplay {

/// One level as the bot played it, in what a player saw.
struct LevelRecord {
  int number = 0;       ///< 1 for the run's first level
  int environment = 0;  ///< 1 to 6, from the chapter on screen
  std::string level;    ///< the level button's caption ("1-3"); "-" in the endless mode
  bool endless = false;
  bool won = false;
  std::string why;  ///< "enemies cleared", "time", "health"
  int kills = 0;
  int headshots = 0;
  int coinsBefore = 0;
  int coinsAfter = 0;
  double seconds = 0.0;  ///< of game time, from the objectives to the result

  /// "level 2: 1-2 campaign won (enemies cleared), kills 4, headshots 1, coins 350 -> 900, 48.2 s"
  std::string line() const;
};

}  // namespace autoplay
