#pragma once

#include "frontend/social/Item.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

class RankingManager;

/// One row of the ranking list.
class SampleItem : public platform::Component {
  SF_COMPONENT(SampleItem)

 public:
  static constexpr int kMinPoints = 1001;
  static constexpr int kPointsEnd = 3000;  ///< not included

  platform::Ref<platform::Text> nameLabel;
  platform::Ref<platform::Text> pointsLabel;
  platform::Ref<platform::Image> iconImage;
  platform::Ref<platform::Image> iconRank;
  platform::Ref<Item> item;
  platform::Ref<RankingManager> rankingManager;

  static void reflect(platform::TypeBuilder<SampleItem>& type);

  /// Draws the row for `entry`; the points shown are drawn anew for every row.
  void SetUp(Item& entry, RankingManager& owner);
};
