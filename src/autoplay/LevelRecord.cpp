/*
 * Formats one played level as a single line of text for a log or console reader.
 */
#include "autoplay/LevelRecord.h"

#include <cstdio>

namespace autoplay {

std::string LevelRecord::line() const {
  char time[32];
  // std::to_string would print a double with six decimals; this gives 48.23 as "48.2 s".
  std::snprintf(time, sizeof time, "%.1f s", seconds);
  return "level " + std::to_string(number) + ": " + level + (endless ? " endless " : " campaign ") +
         (won ? "won" : "lost") + " (" + why + "), kills " + std::to_string(kills) + ", headshots " +
         std::to_string(headshots) + ", coins " + std::to_string(coinsBefore) + " -> " +
         std::to_string(coinsAfter) + ", " + time;
}

}  // namespace autoplay
