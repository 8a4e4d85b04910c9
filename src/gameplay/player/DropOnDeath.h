#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

/// On an enemy template: when it dies it may leave one pickup where it fell. The chance and the
/// pickups to choose from are the template's tuning.
class DropOnDeath : public platform::Component {
  SF_COMPONENT(DropOnDeath)

 public:
  float dropChance = 0.5f;           ///< 0 to 1
  std::vector<std::string> pickups;  ///< prefab names, one drawn uniformly
  static void reflect(platform::TypeBuilder<DropOnDeath>& type);

  void start() override;
  void onDestroy() override;

 private:
  void drop();
  int subscription_ = 0;
};
