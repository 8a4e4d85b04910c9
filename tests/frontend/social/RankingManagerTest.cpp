#include <gtest/gtest.h>

#include <algorithm>

#include "frontend/ScreenGame.h"
#include "frontend/social/RankingManager.h"
#include "frontend/social/SampleItem.h"
#include "frontend/social/TabButton.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Widgets.h"

namespace {

class RankingManagerTest : public ::testing::Test {
 protected:
  RankingManagerTest() : ranking(game.placed<RankingManager>("Ranking")) {}
  void tap(const std::string& tab) {
    ASSERT_TRUE(game.object(tab).getComponent<platform::Button>()->press());
    game.engine.runFrame();
  }
  std::vector<SampleItem*> rows() const {
    std::vector<SampleItem*> found;
    for (const auto& child : ranking.contentPanel->children())
      if (!child->isBeingDestroyed()) found.push_back(child->getComponent<SampleItem>());
    return found;
  }

  testing_support::ScreenGame game;
  RankingManager& ranking;
};

TEST_F(RankingManagerTest, EachOpeningAddsOneSortedValuePerName) {
  ASSERT_EQ(ranking.playerNamesList.size(), 10u);
  ranking.gameObject().setActive(false);
  ranking.gameObject().setActive(true);
  for (const std::vector<int>* list :
       {&ranking.talentsPointsList, &ranking.killsPointsList, &ranking.headshotsPointsList}) {
    EXPECT_EQ(list->size(), 20u);
    EXPECT_TRUE(std::is_sorted(list->begin(), list->end()));
  }
  EXPECT_GE(ranking.killsPointsList.front(), 2002);
  EXPECT_LT(ranking.headshotsPointsList.back(), 6000);
}

TEST_F(RankingManagerTest, TappingTabsReplacesTheRowsInsteadOfPilingThemUp) {
  tap("Tab0");
  tap("Tab2");
  tap("Tab2");
  const std::vector<SampleItem*> shown = rows();
  ASSERT_EQ(shown.size(), ranking.talentsPointsList.size());
  for (std::size_t row = 0; row < shown.size(); ++row) {
    const Item* entry = shown[row]->item.get();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry, ranking.entryFor(2, row));
    EXPECT_EQ(shown[row]->nameLabel->text, entry->itemName);
    const int points = std::stoi(shown[row]->pointsLabel->text);
    EXPECT_GE(points, 1001);
    EXPECT_LE(points, 2999);
  }
  // Rows stack one below the other.
  EXPECT_EQ(shown[1]->nameLabel->rect.y - shown[0]->nameLabel->rect.y, ranking.rowSpacing);
}

TEST_F(RankingManagerTest, EveryRowShowsAnEntryOfTheScenesList) {
  ASSERT_GE(ranking.itemList.size(), 10u);
  for (int tab = 0; tab < 4; ++tab)
    for (std::size_t row = 0; row < ranking.talentsPointsList.size(); ++row) {
      const Item* entry = ranking.entryFor(tab, row);
      EXPECT_NE(std::find(ranking.itemList.begin(), ranking.itemList.end(), entry), ranking.itemList.end());
    }
  ranking.itemList.clear();
  tap("Tab1");
  EXPECT_TRUE(rows().empty()) << "no entries, no rows";
}

}  // namespace
