/*
 * Sums the stored levels into one line of text, recounting from the list on each call, so no
 * running totals can drift from the records.
 */
#include "autoplay/RunSummary.h"

#include <cstdio>
#include <map>

namespace autoplay {

int RunSummary::won() const {
  int count = 0;
  for (const LevelRecord& level : levels_) count += level.won ? 1 : 0;
  return count;
}

std::string RunSummary::line() const {
  int kills = 0;
  int headshots = 0;
  double seconds = 0.0;
  // Keyed by reason, so the losses come out in alphabetical order: two by "time" and one by
  // "health" read "health 1, time 2".
  std::map<std::string, int> losses;
  for (const LevelRecord& level : levels_) {
    kills += level.kills;
    headshots += level.headshots;
    seconds += level.seconds;
    if (!level.won) ++losses[level.why];
  }
  const int count = static_cast<int>(levels_.size());
  std::string text = "summary: " + std::to_string(count) + (count == 1 ? " level, " : " levels, ") +
                     std::to_string(won()) + " won, " + std::to_string(count - won()) + " lost";
  if (!losses.empty()) {
    std::string reasons;
    for (const auto& [why, times] : losses)
      reasons += (reasons.empty() ? "" : ", ") + why + " " + std::to_string(times);
    text += " (" + reasons + ")";
  }
  text += "; kills " + std::to_string(kills) + ", headshots " + std::to_string(headshots);
  // front() and back() need a non-empty list; coins run from before the first level to after the
  // last.
  if (!levels_.empty())
    text += "; coins " + std::to_string(levels_.front().coinsBefore) + " -> " +
            std::to_string(levels_.back().coinsAfter);
  char time[48];
  std::snprintf(time, sizeof time, "; %.1f s of play", seconds);
  return text + time;
}

}  // namespace autoplay
