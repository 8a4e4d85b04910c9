#include "frontend/social/SampleItem.h"

#include <memory>
#include <string>

#include "frontend/social/RankingManager.h"
#include "platform/core/Engine.h"

void SampleItem::reflect(platform::TypeBuilder<SampleItem>& type) {
  type.field("nameLabel", &SampleItem::nameLabel)
      .field("pointsLabel", &SampleItem::pointsLabel)
      .field("iconImage", &SampleItem::iconImage)
      .field("iconRank", &SampleItem::iconRank)
      .field("item", &SampleItem::item)
      .field("rankingManager", &SampleItem::rankingManager);
}

void SampleItem::SetUp(Item& entry, RankingManager& owner) {
  item = std::static_pointer_cast<Item>(entry.shared_from_this());
  rankingManager = std::static_pointer_cast<RankingManager>(owner.shared_from_this());
  if (nameLabel) nameLabel->text = entry.itemName;
  if (pointsLabel) pointsLabel->text = std::to_string(engine().random().range(kMinPoints, kPointsEnd));
  if (iconImage) iconImage->sprite = entry.playerIcon;
  if (iconRank) iconRank->sprite = entry.rankIcon;
}
