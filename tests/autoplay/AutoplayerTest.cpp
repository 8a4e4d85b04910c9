#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>

#include "autoplay/AutoplayGame.h"
#include "platform/core/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/trace/Trace.h"

namespace {

using testing_support::AutoplayGame;

bool startsWith(const std::string& text, const std::string& head) {
  return text.rfind(head, 0) == 0;
}

/// SQLite's own check of every page and index of the file: "ok" when the file is sound.
std::string integrityOf(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  std::string answer = "cannot open";
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
      answer = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return answer;
}

TEST(Autoplayer, PlaysFromLaunchThroughTheMenusAndWinsLevels) {
  // The third game is endless, so the bot goes back through the menu with the coins it won.
  AutoplayGame game(3, {.levels = 3, .endlessEvery = 3});
  EXPECT_EQ(game.bot->run(), 0) << game.bot->stuck().value_or("");
  ASSERT_EQ(game.lines.size(), 4u);
  EXPECT_TRUE(startsWith(game.lines[0], "level 1: 1-1 campaign ")) << game.lines[0];
  EXPECT_TRUE(startsWith(game.lines[3], "summary: 3 levels, ")) << game.lines[3];
  EXPECT_GE(game.bot->summary().won(), 1) << game.lines[3];
  // The first level starts with no coins and every level pays some, won or lost.
  const auto& levels = game.bot->summary().levels();
  EXPECT_EQ(levels.front().coinsBefore, 0);
  for (const auto& level : levels) EXPECT_GT(level.coinsAfter, level.coinsBefore) << level.line();
  EXPECT_TRUE(game.engine.trace().contains("autoplay: press MainMenu/ModeSelection/CampaignBtn"));
  // The weapon screen hides the coin label: the coins seen before it still buy a weapon there.
  EXPECT_TRUE(game.engine.trace().contains("autoplay: press MainMenu/WeaponSelection/PurchaseBtn"));
}

TEST(Autoplayer, PlaysTheEndlessModeEveryNthGame) {
  AutoplayGame game(5, {.levels = 2, .endlessEvery = 2});
  EXPECT_EQ(game.bot->run(), 0) << game.bot->stuck().value_or("");
  const auto& levels = game.bot->summary().levels();
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_FALSE(levels[0].endless);
  EXPECT_TRUE(levels[1].endless) << levels[1].line();
  EXPECT_TRUE(startsWith(levels[1].line(), "level 2: - endless ")) << levels[1].line();
  EXPECT_TRUE(game.engine.trace().contains("autoplay: press MainMenu/ModeSelection/EndlessBtn"));
}

/// SQUADFIRE_SOAK_LEVELS=200 for the long soak (about 80 s in a debug build).
int soakLevels() {
  const char* levels = std::getenv("SQUADFIRE_SOAK_LEVELS");
  return levels ? std::max(1, std::atoi(levels)) : 20;
}

TEST(AutoplaySoak, ManyLevelsInOneProcessLeakNothingAndKeepTheProfileSound) {
  const int levels = soakLevels();
  AutoplayGame game(9, {.levels = levels, .endlessEvery = 5});
  // Each time the main page shows, the same screens are alive: as many components as the first time.
  std::vector<std::size_t> onMainPage;
  bool wasOnMainPage = false;
  while (game.bot->step()) {
    game.engine.runFrame();
    const auto* page = game.engine.findObject("MainMenuPanel");
    const bool onPage = page && page->activeInHierarchy() && game.engine.activeScene().name() == "MainMenu";
    if (onPage && !wasOnMainPage) onMainPage.push_back(game.engine.componentCount());
    wasOnMainPage = onPage;
  }
  ASSERT_FALSE(game.bot->stuck()) << *game.bot->stuck();
  EXPECT_EQ(static_cast<int>(game.bot->summary().levels().size()), levels);
  ASSERT_GE(onMainPage.size(), 3u);
  for (std::size_t i = 1; i < onMainPage.size(); ++i)
    EXPECT_EQ(onMainPage[i], onMainPage[1]) << "visit " << i;
  game.engine.quit();
  ASSERT_TRUE(game.store.Flush());
  EXPECT_EQ(integrityOf(game.profileFile()), "ok");
}

}  // namespace
