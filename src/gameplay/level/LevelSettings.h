#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

/// Puts the player at the level's start position (campaign) or a random one (endless mode).
class LevelSettings : public platform::Component {
  SF_COMPONENT(LevelSettings)

 public:
  std::vector<platform::Ref<platform::GameObject>> LevelPositions;
  platform::Ref<platform::GameObject> MyPlayer;
  int SelectedLevel = 0;
  static void reflect(platform::TypeBuilder<LevelSettings>& type);

  void awake() override;
  void start() override;

 private:
  void place(platform::GameObject& position);
  static platform::Ref<LevelSettings> instance_;
};
