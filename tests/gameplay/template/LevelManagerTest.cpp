#include <gtest/gtest.h>

#include "frontend/ScreenGame.h"
#include "gameplay/level/LevelManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Widgets.h"

namespace {

struct ListCase {
  int stored;  // "CompletedLevels"
  int open;    // open buttons drawn
};

class ListTable : public ::testing::TestWithParam<ListCase> {};

// The menu's list drawn from the stored count: every open button shows the open face, the highest
// one is marked and selected.
TEST_P(ListTable, TheListOpensAndMarksUpToTheStoredCount) {
  const ListCase c = GetParam();
  testing_support::ScreenGame game;
  game.profile.store.SetInt("CompletedLevels", c.stored);
  ASSERT_EQ(game.engine.loadSceneNow("MainMenu"), "");
  game.engine.runFrame();
  game.object("TemplateLevels").setActive(true);
  game.engine.runFrame();
  LevelManager& list = *LevelManager::instance();
  ASSERT_EQ(list.Levels.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    const platform::GameObject& button = *list.Levels[static_cast<std::size_t>(i)];
    EXPECT_EQ(button.getComponent<platform::Image>()->sprite,
              i < c.open ? list.UnlockedImage : list.LockedImage);
    EXPECT_EQ(button.children()[1]->activeSelf(), i == c.open - 1) << "marker " << i;
  }
  EXPECT_EQ(game.profile.store.GetInt("SelectedLevel"), c.open);
}

INSTANTIATE_TEST_SUITE_P(Counts, ListTable,
                         ::testing::Values(ListCase{0, 1},   // a new profile: level 1
                                           ListCase{4, 4},   //
                                           ListCase{6, 6},   // all open
                                           ListCase{9, 6}),  // more than buttons: the last
                         [](const auto& param) { return "Stored" + std::to_string(param.param.stored); });

}  // namespace
