#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

/// The endless mode's results: this game's kills and captured flags beside an earlier game's, stored
/// in the profile when they beat it. Runs once, when the panel first becomes active.
class FailPanelInfinitMode : public platform::Component {
  SF_COMPONENT(FailPanelInfinitMode)

 public:
  platform::Ref<platform::Text> previousEnemyKillsText, currentEnemyKillsText;
  platform::Ref<platform::Text> previousFlagsCapturedText, currentFlagsCapturedText;
  int previousEnemyKills = 0;
  int currentEnemyKills = 0;
  int previousFlagCaptured = 0;
  int currentFlagCaptured = 0;
  static void reflect(platform::TypeBuilder<FailPanelInfinitMode>& type);

  void start() override;
  void UpdateText();
};
