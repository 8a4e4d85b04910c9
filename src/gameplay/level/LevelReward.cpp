/*
 * Turns a level's counters into the coins it earned and the texts that show them.
 */
#include "gameplay/level/LevelReward.h"

#include <cmath>
#include <sstream>

namespace {

// Whole values print without a fraction: 90 gives "90", 90.5 gives "90.5".
std::string decimal(float value) {
  if (value == std::trunc(value)) return std::to_string(static_cast<long long>(value));
  std::ostringstream out;
  out << value;
  return out.str();
}

}  // namespace

int LevelReward::completeTexts(RewardCounters& c, RewardLabels& labels) {
  labels.HeadShot = std::to_string(c.headshots);
  labels.Coinheadshot = std::to_string(kPerHeadshot * c.headshots);
  labels.Coincollected = std::to_string(kPerPack * c.coinPacks);
  labels.NoofCollectcoinpack = std::to_string(c.coinPacks);
  labels.totalEnemykilled = std::to_string(c.kills);
  labels.Coinenemykilled = std::to_string(kPerKill * c.kills);
  c.secd = static_cast<int>(c.sec);
  // Adds onto the running total, so call this once per level. With 3 kills and 1:30.7 left,
  // totalcash grows by 600 + 90 = 690.
  c.totalcash += kPerKill * c.kills;
  labels.Timeremain = std::to_string(static_cast<int>(c.min)) + ":" + std::to_string(c.secd);
  const float seconds = c.min * 60.0f + static_cast<float>(c.secd);
  labels.Cointime = decimal(seconds);
  c.totalcash += static_cast<int>(seconds);
  labels.TotalCash = std::to_string(displayedTotal(c));
  return c.totalcash;
}

// Those 690 plus 2 headshots and 1 pack show 840.
int LevelReward::displayedTotal(const RewardCounters& c) {
  return kPerPack * c.coinPacks + kPerHeadshot * c.headshots + c.totalcash;
}

int LevelReward::moreCoinsBonus(int percent, int totalcash) {
  // Divides first: 20 percent of 690 is 20 × 6 = 120.
  return percent * (totalcash / 100);
}
