#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

/// One stat record of a weapon entry. The weapon screen draws its own five bars; these records are
/// carried with the weapon for screens that list stats by name.
class ItemStats : public platform::Component {
  SF_COMPONENT(ItemStats)

 public:
  std::string statName;
  float statValue = 0.0f;
  platform::Ref<platform::Text> statHeadingTxt;
  platform::Ref<platform::Image> statFillerImage;

  static void reflect(platform::TypeBuilder<ItemStats>& type);
};
