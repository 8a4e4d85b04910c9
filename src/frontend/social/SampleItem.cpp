/*
 * Fills one ranking row from a standing. Rank, name and points are written for any standing, while
 * the entry link and the two pictures need an entry. Unset widgets are skipped one by one, so a
 * row lacking a label still draws the rest.
 */
#include "frontend/social/SampleItem.h"

#include <memory>
#include <string>

#include "frontend/social/RankingManager.h"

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
  if (rankLabel) rankLabel->text = std::to_string(rank);
  if (nameLabel) nameLabel->text = standing.name;
  if (pointsLabel) pointsLabel->text = std::to_string(standing.points);
  // A null entry marks the player's own row, which has no Item to take pictures from.
  if (!standing.entry) return;
  item = std::static_pointer_cast<Item>(standing.entry->shared_from_this());
  if (iconImage) iconImage->sprite = standing.entry->playerIcon;
  if (iconRank) iconRank->sprite = standing.entry->rankIcon;
}
