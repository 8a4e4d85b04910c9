#pragma once

#include <string>
#include <vector>

#include "frontend/social/Item.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

/// The ranking panel: a leaderboard of the scene's entries with made-up points, one list per tab.
class RankingManager : public platform::Component {
  SF_COMPONENT(RankingManager)

 public:
  static constexpr int kTalentsPointsMin = 1000;
  static constexpr int kTalentsPointsEnd = 2000;
  static constexpr int kKillsPointsMin = 2002;
  static constexpr int kKillsPointsEnd = 4000;
  static constexpr int kHeadshotPointsMin = 4002;
  static constexpr int kHeadshotPointsEnd = 6000;

  std::vector<platform::Ref<Item>> itemList;
  platform::Ref<platform::GameObject> contentPanel;
  /// Prefab of one row (a SampleItem), copied under `contentPanel`.
  std::string ItemObject = "RankingRow";
  float rowSpacing = 90.0f;
  std::vector<int> talentsPointsList;
  std::vector<int> killsPointsList;
  std::vector<int> headshotsPointsList;
  std::vector<std::string> playerNamesList;
  int randomNumber = 0;
  platform::Ref<Item> item;

  static void reflect(platform::TypeBuilder<RankingManager>& type);

  /// Replaces the rows by those of tab `tab`.
  void RefreshDisplay(int tab);
  void AddItems(int tab);
  /// The entry row `row` of tab `tab` shows; null with no entries.
  Item* entryFor(int tab, std::size_t row) const;

  void onEnable() override;

 private:
  void appendSorted(std::vector<int>& list, int min, int end);
  void clearRows();
};
