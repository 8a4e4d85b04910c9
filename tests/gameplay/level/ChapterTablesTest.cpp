/*
 * Checks the balance tables stored in the six chapter scenes and how the size of a level's
 * starting group is chosen from them. The first test loads each chapter in a game of its own and
 * compares its numbers level by level and with the chapter before. The others call startGroup()
 * directly with made-up tables, then play real levels and count who arrives.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/ChapterGame.h"
#include "gameplay/level/EnemyCounter.h"
#include "gameplay/level/EnvironmentLogic.h"
#include "platform/kit/ShooterKit.h"
#include "platform/log/DebugLog.h"

namespace {

using testing_support::ChapterGame;

/// A chapter's per-level tables, as its scene file and the overrides of its HUD copy leave them.
struct ChapterTables {
  int totalLevels = 0;
  std::vector<int> kills, starts, counterStarts, rewards;
};

// The result holds copies, since the game and its components are gone once this returns.
ChapterTables tablesOf(int chapter) {
  ChapterGame game;
  game.load("Chapter_" + std::to_string(chapter));
  const auto& environment = *game.engine.findFirst<EnvironmentLogic>();
  return {environment.total_Levels, environment.enemies_ToBe_Killed_PerLevel,
          environment.enemies_AtStart_PerLevel, EnemyCounter::instance()->LevelEnemies,
          game.stat().RewardOfLevels};
}

TEST(ChapterTables, EachChapterGrowsLevelByLevelAndPaysMoreThanTheOneBefore) {
  std::vector<int> previousRewards;
  for (int chapter = 1; chapter <= 6; ++chapter) {
    SCOPED_TRACE("Chapter_" + std::to_string(chapter));
    const ChapterTables t = tablesOf(chapter);
    const std::size_t levels = t.kills.size();
    // The size checks are ASSERTs because the loop below indexes these tables by the same level
    // number.
    ASSERT_GE(levels, 5u);
    EXPECT_EQ(t.totalLevels, static_cast<int>(levels));
    ASSERT_EQ(t.starts.size(), levels);
    ASSERT_EQ(t.rewards.size(), levels);
    EXPECT_EQ(t.counterStarts, t.kills) << "the HUD counter starts from the chapter's own kill targets";
    EXPECT_GT(t.starts.back(), t.starts.front());
    for (std::size_t l = 0; l < levels; ++l) {
      EXPECT_GE(t.starts[l], 1) << l;
      EXPECT_LE(t.starts[l], t.kills[l]) << l << ": no more at the start than the level's kill target";
      // Kill targets and rewards must rise strictly from level to level, while the start group may
      // stay the same size.
      if (l > 0) {
        EXPECT_GT(t.kills[l], t.kills[l - 1]) << l;
        EXPECT_GE(t.starts[l], t.starts[l - 1]) << l;
        EXPECT_GT(t.rewards[l], t.rewards[l - 1]) << l;
      }
      if (!previousRewards.empty()) {
        EXPECT_GT(t.rewards[l], previousRewards[l]) << l;
      }
    }
    previousRewards = t.rewards;
  }
}

TEST(StartGroup, IsTheLevelsEntryOrTheOneNumberWithOneErrorForAMissingEntry) {
  ChapterGame game;
  game.load();
  auto& environment = *game.engine.findFirst<EnvironmentLogic>();
  struct Case {
    std::vector<int> table;
    int level;
    int expected;
    bool error;
  };
  // An empty table means the single number, 3, applies without complaint. A filled one is indexed
  // by level, so level 1 of {2, 4, 6} gives 4; level 3, one past the end, and -1 fall back to 3
  // and log an error.
  const Case cases[] = {
      {{}, 5, 3, false}, {{2, 4, 6}, 1, 4, false}, {{2, 4, 6}, 3, 3, true}, {{2, 4, 6}, -1, 3, true}};
  for (const Case& c : cases) {
    // Set again for every case, because this field can come to hold the group played, as the next
    // test shows.
    environment.enemies_PerLevel_AtStart = 3;
    environment.enemies_AtStart_PerLevel = c.table;
    // A new sink per case, so the count covers this call alone.
    platform::CapturingLogSink log;
    EXPECT_EQ(environment.startGroup(c.level), c.expected) << c.level;
    EXPECT_EQ(
        log.count("Chapter_1: object 'EnvironmentLogic': field 'enemies_AtStart_PerLevel' has no entry for "
                  "level " +
                  std::to_string(c.level)),
        c.error ? 1 : 0)
        << c.level;
  }
}

TEST(StartGroup, TheLevelStartsWithItsOwnGroupAndNoMore) {
  for (const int level : {0, 3, 9}) {
    ChapterGame game(level, level + 1);
    game.play();
    auto& kit = game.engine.service<platform::kit::ShooterKit>();
    kit.setAiEnabled(false);
    const auto& environment = *game.engine.findFirst<EnvironmentLogic>();
    const int group = environment.enemies_AtStart_PerLevel.at(static_cast<std::size_t>(level));
    // The wait grows with the group because enemies arrive one after another: the 7 of level 9 get
    // 8 s. With the AI off nobody dies meanwhile, so the spawned and living counts must agree.
    game.runFor(group + 1.0);
    EXPECT_EQ(game.waves().totalEnemies_Spawned, group) << level;
    EXPECT_EQ(static_cast<int>(kit.enemies().size()), group) << level;
    EXPECT_EQ(environment.enemies_PerLevel_AtStart, group)
        << level << ": the one number tells the group played";
  }
}

}  // namespace
