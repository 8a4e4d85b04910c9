#pragma once

#include <string>

/// What the result panels show of one level (decimal texts).
struct RewardLabels {
  std::string TotalCash, HeadShot, Timeremain, totalEnemykilled, NoofCollectcoinpack;
  std::string Coincollected, Coinheadshot, Cointime, Coinenemykilled;
};

/// The counters of a level the reward is worked out from; `totalcash` accumulates what the level
/// earned beyond the coins credited during play.
struct RewardCounters {
  int kills = 0;  ///< kill target minus the enemies still to kill
  int headshots = 0;
  int coinPacks = 0;  ///< coin packs picked up
  float min = 0.0f;   ///< clock minutes left
  float sec = 0.0f;   ///< clock seconds left
  int secd = 0;
  int totalcash = 0;
};

/// The level's coin arithmetic, kept apart from the scene so that its table can be tested.
struct LevelReward {
  static constexpr int kPerKill = 200;
  static constexpr int kPerHeadshot = 50;
  static constexpr int kPerPack = 50;

  /// Fills the labels and answers the level's earned cash (kills × 200 + whole seconds left).
  static int completeTexts(RewardCounters& counters, RewardLabels& labels);
  /// The displayed total: what play credited for packs and headshots plus the earned cash.
  static int displayedTotal(const RewardCounters& counters);
  /// The more-coins bonus: percent × (earned / 100), whole hundreds only.
  static int moreCoinsBonus(int percent, int totalcash);
};
