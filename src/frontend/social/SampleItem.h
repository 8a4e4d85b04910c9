#pragma once

#include "frontend/social/Item.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

class RankingManager;
struct RankingStanding;

/// One row of the ranking list.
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
