/*
 * Checks the ranking board: points are drawn once for the listed names, and each tab builds a
 * numbered list from them with the player's own profile points mixed in. The tests tap real tab
 * buttons, run a frame and read the rows back from the content panel. The drawn points are random,
 * so the tests check ranges, order and counts, and exact numbers only for the player.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "frontend/ScreenGame.h"
#include "frontend/social/RankingManager.h"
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
  // Skips rows that are being destroyed, since those of the previous tab may still be children of
  // the panel and would be counted twice.
  std::vector<SampleItem*> rows() const {
    std::vector<SampleItem*> found;
    for (const auto& child : ranking.contentPanel->children())
      if (!child->isBeingDestroyed()) found.push_back(child->getComponent<SampleItem>());
    return found;
  }

  testing_support::ScreenGame game;
  RankingManager& ranking;
};

// The board is drawn once per menu scene: opening the panel again shows the same points.
TEST_F(RankingManagerTest, EachNameDrawsItsPointsOncePerScene) {
  ASSERT_EQ(ranking.playerNamesList.size(), 10u);
  // A copy, not a reference: a reference would follow a redraw and the later comparison would
  // always hold.
  const std::vector<int> firstKills = ranking.killsPointsList;
  ranking.gameObject().setActive(false);
  ranking.gameObject().setActive(true);
  for (const std::vector<int>* list :
       {&ranking.talentsPointsList, &ranking.killsPointsList, &ranking.headshotsPointsList})
    EXPECT_EQ(list->size(), 10u);
  EXPECT_EQ(ranking.killsPointsList, firstKills);
  EXPECT_GE(*std::min_element(firstKills.begin(), firstKills.end()), 2002);
  EXPECT_LT(*std::max_element(ranking.headshotsPointsList.begin(), ranking.headshotsPointsList.end()), 6000);
}

// Each tab lists every name once and the player, best first, numbered; the player's points are the
// profile's (talents: the combat value; overall: the three summed). Tapping a tab again replaces the rows.
TEST_F(RankingManagerTest, EachTabListsEveryoneOnceSortedAndNumberedWithThePlayer) {
  game.profile.store.SetInt("CombatValue", 1500);
  game.profile.store.SetInt("Kills", 3000);
  game.profile.store.SetInt("Headshots", 5000);
  // The overall tab expects 9500, the sum of 1500, 3000 and 5000. Tab2 comes round twice, to show
  // that rows built earlier are replaced and not added to.
  const struct {
    const char* tab;
    int playerPoints;
  } cases[] = {{"Tab0", 1500}, {"Tab1", 9500}, {"Tab2", 3000}, {"Tab3", 5000}, {"Tab2", 3000}};
  for (const auto& c : cases) {
    tap(c.tab);
    const std::vector<SampleItem*> shown = rows();
    // Ten names and the player make 11 rows.
    ASSERT_EQ(shown.size(), ranking.playerNamesList.size() + 1) << c.tab;
    std::vector<std::string> names;
    int players = 0;
    for (std::size_t row = 0; row < shown.size(); ++row) {
      EXPECT_EQ(shown[row]->rankLabel->text, std::to_string(row + 1)) << c.tab;
      const int points = std::stoi(shown[row]->pointsLabel->text);
      if (row > 0) {
        // Equal points are allowed, because two random draws can match.
        EXPECT_LE(points, std::stoi(shown[row - 1]->pointsLabel->text)) << c.tab << " row " << row;
      }
      // No name was stored, so the player appears under the default name, which picks out that
      // row.
      if (shown[row]->nameLabel->text == "User123") {
        ++players;
        EXPECT_EQ(points, c.playerPoints) << c.tab;
      }
      names.push_back(shown[row]->nameLabel->text);
    }
    EXPECT_EQ(players, 1) << c.tab;
    // Sorting puts equal names side by side, the only place where adjacent_find can notice them.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end())
        << c.tab << ": a name listed twice";
  }
  const std::vector<SampleItem*> shown = rows();
  EXPECT_EQ(shown[1]->nameLabel->rect.y - shown[0]->nameLabel->rect.y, ranking.rowSpacing);
}

TEST_F(RankingManagerTest, WithoutEntriesThereAreNoRows) {
  // With no entries left to build from, the player's own row must be missing as well.
  ranking.itemList.clear();
  tap("Tab1");
  EXPECT_TRUE(rows().empty());
}

}  // namespace
