#include "frontend/social/RankingManager.h"

#include <algorithm>

#include "frontend/WidgetLayout.h"
#include "frontend/social/SampleItem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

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

// The lists are kept between openings: each opening adds one value per name.
void RankingManager::onEnable() {
  for (std::size_t i = 0; i < playerNamesList.size(); ++i) {
    appendSorted(talentsPointsList, kTalentsPointsMin, kTalentsPointsEnd);
    appendSorted(killsPointsList, kKillsPointsMin, kKillsPointsEnd);
    appendSorted(headshotsPointsList, kHeadshotPointsMin, kHeadshotPointsEnd);
  }
}

void RankingManager::appendSorted(std::vector<int>& list, int min, int end) {
  randomNumber = engine().random().range(min, end);
  list.push_back(randomNumber);
  std::sort(list.begin(), list.end());
}

// The points values run far past the entries a scene holds, so they pick an entry by remainder; tab 1
// has no list of its own and goes through the entries in order.
Item* RankingManager::entryFor(int tab, std::size_t row) const {
  if (itemList.empty()) return nullptr;
  const std::vector<int>* points = tab == 0   ? &talentsPointsList
                                   : tab == 2 ? &killsPointsList
                                   : tab == 3 ? &headshotsPointsList
                                              : nullptr;
  const std::size_t position =
      points && row < points->size() ? static_cast<std::size_t>((*points)[row]) : row;
  return itemList[position % itemList.size()].get();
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
  if (!contentPanel) return;
  for (std::size_t row = 0; row < talentsPointsList.size(); ++row) {
    Item* entry = entryFor(tab, row);
    if (!entry) return;
    item = std::static_pointer_cast<Item>(entry->shared_from_this());
    platform::GameObject* copy = engine().instantiate(ItemObject, contentPanel.get());
    SampleItem* sample = copy ? copy->getComponent<SampleItem>() : nullptr;
    if (!sample) return;
    shiftWidgetsDown(*copy, rowSpacing * static_cast<float>(row));
    sample->SetUp(*entry, *this);
  }
}
