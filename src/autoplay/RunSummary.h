#pragma once

#include <string>
#include <vector>

#include "autoplay/LevelRecord.h"

namespace autoplay {

/// The levels of a run and the line that sums them up.
class RunSummary {
 public:
  void add(LevelRecord record) { levels_.push_back(std::move(record)); }
  const std::vector<LevelRecord>& levels() const { return levels_; }
  int won() const;

  /// "summary: 6 levels, 5 won, 1 lost (time 1); kills 40, headshots 12; coins 0 -> 2400; 412.3 s of
  /// game time"
  std::string line() const;

 private:
  std::vector<LevelRecord> levels_;
};

}  // namespace autoplay
