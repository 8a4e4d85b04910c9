#pragma once

#include <string>
#include <vector>

#include "frontend/social/Item.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

/// One row of the leaderboard: an entry of the scene's list (with made-up points) or the player.
struct RankingStanding {
  std::string name;
  int points = 0;
  Item* entry = nullptr;  ///< null for the player's own row
};

class RankingManager;

/// One row of the ranking list, drawn by its list, to which it refers back.
class SampleItem : public platform::Component {
  SF_COMPONENT(SampleItem)

 public:
  platform::Ref<platform::Text> rankLabel;
  platform::Ref<platform::Text> nameLabel;
  platform::Ref<platform::Text> pointsLabel;
  platform::Ref<platform::Image> iconImage;
  platform::Ref<platform::Image> iconRank;
  platform::Ref<Item> item;
  platform::Ref<RankingManager> rankingManager;

  static void reflect(platform::TypeBuilder<SampleItem>& type);

  /// Draws the row of `standing` at place `rank` (1 the best); the player's row keeps the template's icons.
  void SetUp(const RankingStanding& standing, int rank, RankingManager& owner);
};

/// The ranking panel: a leaderboard of the scene's entries with made-up points and the player with
/// the profile's own, one board per tab, sorted and numbered.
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
  /// The board of tab `tab` (0 talents, 1 overall, 2 kills, 3 headshots), best first: one row per
  /// name that has an entry, and the player's.
  std::vector<RankingStanding> standings(int tab) const;

  void onEnable() override;

 private:
  void drawPoints(std::vector<int>& list, int min, int end);
  Item* entryNamed(const std::string& name) const;
  /// Talents (tab 0), kills (2), headshots (3) or, on the overall tab, their sum.
  static int boardPoints(int tab, int talents, int kills, int headshots);
  void clearRows();
};
