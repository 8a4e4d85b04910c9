/*
 * Builds the ranking board and its rows. Enabling the panel tops up three point lists that run
 * parallel to playerNamesList; RefreshDisplay then clears the old rows and has AddItems create new
 * ones. AddItems takes the sorted board from standings, copies the row prefab for each standing
 * and hands the copy to SampleItem::SetUp, which fills in labels and icons. The player's own
 * standing is told apart by its null entry all along this path.
 */
#include "frontend/social/RankingManager.h"

#include <algorithm>
#include <memory>
#include <string>

#include "frontend/WidgetLayout.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/store/PreferenceStore.h"
#include "profile/GameConfiguration.h"
#include "profile/ProfileKeys.h"
#include "sdk/Guarded.h"

void RankingManager::reflect(platform::TypeBuilder<RankingManager>& type) {
  type.field("itemList", &RankingManager::itemList)
      .field("contentPanel", &RankingManager::contentPanel)
      .field("ItemObject", &RankingManager::ItemObject)
      .field("rowSpacing", &RankingManager::rowSpacing)
      .field("talentsPointsList", &RankingManager::talentsPointsList)
      .field("killsPointsList", &RankingManager::killsPointsList)
      .field("headshotsPointsList", &RankingManager::headshotsPointsList)
      .field("playerNamesList", &RankingManager::playerNamesList)
      .field("randomNumber", &RankingManager::randomNumber)
      .field("item", &RankingManager::item)
      .operation("RefreshDisplay", &RankingManager::RefreshDisplay)
      .operation("AddItems", &RankingManager::AddItems);
}

// Each name draws its points once per menu scene: opening the panel again shows the same board.
void RankingManager::onEnable() {
  drawPoints(talentsPointsList, kTalentsPointsMin, kTalentsPointsEnd);
  drawPoints(killsPointsList, kKillsPointsMin, kKillsPointsEnd);
  drawPoints(headshotsPointsList, kHeadshotPointsMin, kHeadshotPointsEnd);
}

void RankingManager::drawPoints(std::vector<int>& list, int min, int end) {
  // Only the missing tail is drawn: with 10 names and 10 points nothing happens, with 12 names two
  // values are added. Points belong to names by index alone, so reordering playerNamesList would
  // hand them to other names.
  while (list.size() < playerNamesList.size()) {
    randomNumber = engine().random().range(min, end);
    list.push_back(randomNumber);
  }
}

Item* RankingManager::entryNamed(const std::string& name) const {
  // The first match wins, so of two entries with the same name only the earlier is found.
  for (const auto& entry : itemList)
    if (entry && entry->itemName == name) return entry.get();
  return nullptr;
}

int RankingManager::boardPoints(int tab, int talents, int kills, int headshots) {
  // Tab 1 takes the default, as does any index not listed. Talents 1500, kills 3000 and headshots
  // 5000 give 9500 there and 3000 on tab 2.
  switch (tab) {
    case 0: return talents;
    case 2: return kills;
    case 3: return headshots;
    default: return talents + kills + headshots;
  }
}

std::vector<RankingStanding> RankingManager::standings(int tab) const {
  // A list shorter than the names yields 0 instead of a read past its end, as can happen when a
  // board is asked for before onEnable has filled the lists.
  const auto at = [](const std::vector<int>& list, std::size_t i) { return i < list.size() ? list[i] : 0; };
  std::vector<RankingStanding> board;
  for (std::size_t i = 0; i < playerNamesList.size(); ++i)
    if (Item* entry = entryNamed(playerNamesList[i]))
      board.push_back(
          {entry->itemName,
           boardPoints(tab, at(talentsPointsList, i), at(killsPointsList, i), at(headshotsPointsList, i)),
           entry});
  // The stored combat value stands in the player's talents column, where the other entries have
  // their drawn talents points.
  const int combat = platform::PreferenceStore::current().GetInt(ProfileKeys::kCombatValue);
  board.push_back({GameConfiguration::GetPlayerName(),
                   boardPoints(tab, combat, GameConfiguration::GetKills(), GameConfiguration::GetHeadshots()),
                   nullptr});
  // The player was added last and the sort is stable, so on equal points the player ranks below
  // the entries, and those keep the order of playerNamesList.
  std::stable_sort(board.begin(), board.end(),
                   [](const RankingStanding& a, const RankingStanding& b) { return a.points > b.points; });
  return board;
}

void RankingManager::RefreshDisplay(int tab) {
  clearRows();
  AddItems(tab);
}

// Without this the rows of every earlier tap would stay under the new ones.
void RankingManager::clearRows() {
  if (!contentPanel) return;
  for (const auto& row : contentPanel->children()) engine().destroy(*row);
}

void RankingManager::AddItems(int tab) {
  // With no entries in the scene's list nothing is drawn, not even the player's row.
  if (!contentPanel || itemList.empty()) return;
  const std::vector<RankingStanding> board = standings(tab);
  for (std::size_t row = 0; row < board.size(); ++row) {
    platform::GameObject* copy = engine().instantiate(ItemObject, contentPanel.get());
    SampleItem* sample = copy ? copy->getComponent<SampleItem>() : nullptr;
    // Every row copies the same prefab, so one that cannot be created or has no SampleItem ends
    // the loop.
    if (!sample) return;
    // The offset is counted from where the copy starts out: at the default spacing of 90 the first
    // row gets 0 and the third 180.
    shiftWidgetsDown(*copy, rowSpacing * static_cast<float>(row));
    sample->SetUp(board[row], static_cast<int>(row) + 1, *this);
    // Each entry overwrites the one before, so item ends up as the lowest-placed entry; the
    // player's row leaves it alone.
    if (Item* entry = board[row].entry) item = std::static_pointer_cast<Item>(entry->shared_from_this());
  }
}

void SampleItem::reflect(platform::TypeBuilder<SampleItem>& type) {
  type.field("rankLabel", &SampleItem::rankLabel)
      .field("nameLabel", &SampleItem::nameLabel)
      .field("pointsLabel", &SampleItem::pointsLabel)
      .field("iconImage", &SampleItem::iconImage)
      .field("iconRank", &SampleItem::iconRank)
      .field("item", &SampleItem::item)
      .field("rankingManager", &SampleItem::rankingManager);
}

void SampleItem::SetUp(const RankingStanding& standing, int rank, RankingManager& owner) {
  rankingManager = std::static_pointer_cast<RankingManager>(owner.shared_from_this());
  guarded::setText(rankLabel, std::to_string(rank));
  guarded::setText(nameLabel, standing.name);
  guarded::setText(pointsLabel, std::to_string(standing.points));
  // The player's row stops here, with its item link untouched.
  if (!standing.entry) return;
  item = std::static_pointer_cast<Item>(standing.entry->shared_from_this());
  if (iconImage) iconImage->sprite = standing.entry->playerIcon;
  if (iconRank) iconRank->sprite = standing.entry->rankIcon;
}
