/*
 * Compares the finished endless game with the bests in the profile, shows both and raises the
 * bests that were beaten. All of it happens in start, which takes the kills from EnemyCounter and
 * the flags from CustomCharacterController. UpdateText reads the "previous" numbers from the
 * profile itself, so it has to run before the new bests are written.
 */
#include "gameplay/level/FailPanelInfinitMode.h"

#include "gameplay/level/EnemyCounter.h"
#include "gameplay/player/CustomCharacterController.h"
#include "platform/core/Engine.h"
#include "profile/GameConfiguration.h"
#include "sdk/Guarded.h"

namespace {

// The value under this key is 0 until a first result is stored and 1 from then on; start does
// nothing for other values.
constexpr const char* kOnce = "Once";
constexpr const char* kPreviousKills = "PreviousEnemyKills";
constexpr const char* kPreviousFlags = "PreviousFlagCaptured";

void logResults(int kills, int flags) {
  guarded::logEvent("Infinite Mode Level Total Flags Captured: " + std::to_string(flags));
  guarded::logEvent("Infinite Mode Level Total Enemies Killed: " + std::to_string(kills));
}

}  // namespace

void FailPanelInfinitMode::reflect(platform::TypeBuilder<FailPanelInfinitMode>& type) {
  type.field("previousEnemyKillsText", &FailPanelInfinitMode::previousEnemyKillsText)
      .field("currentEnemyKillsText", &FailPanelInfinitMode::currentEnemyKillsText)
      .field("previousFlagsCapturedText", &FailPanelInfinitMode::previousFlagsCapturedText)
      .field("currentFlagsCapturedText", &FailPanelInfinitMode::currentFlagsCapturedText)
      .field("previousEnemyKills", &FailPanelInfinitMode::previousEnemyKills)
      .field("currentEnemyKills", &FailPanelInfinitMode::currentEnemyKills)
      .field("previousFlagCaptured", &FailPanelInfinitMode::previousFlagCaptured)
      .field("currentFlagCaptured", &FailPanelInfinitMode::currentFlagCaptured)
      .operation("UpdateText", &FailPanelInfinitMode::UpdateText);
}

void FailPanelInfinitMode::start() {
  const EnemyCounter* counter = EnemyCounter::instance();
  const CustomCharacterController* glue = engine().findFirst<CustomCharacterController>();
  // In the endless mode RemainingEnemies counts kills upwards from 0. A missing counter or
  // controller counts as 0 rather than stopping the panel.
  const int kills = counter ? counter->RemainingEnemies : 0;
  const int flags = glue ? glue->flagCapturedNumbers : 0;
  const int once = GameConfiguration::GetIntegerKeyValue(kOnce, 0);
  if (once == 0) {
    previousEnemyKills = currentEnemyKills = kills;
    previousFlagCaptured = currentFlagCaptured = flags;
    // Nothing has been written by this branch yet, so with no stored bests the previous texts show
    // 0 beside this game's numbers.
    UpdateText();
    GameConfiguration::SetIntegerKeyValue(kPreviousKills, kills);
    GameConfiguration::SetIntegerKeyValue(kPreviousFlags, flags);
    GameConfiguration::SetIntegerKeyValue(kOnce, 1);
    logResults(kills, flags);
  } else if (once == 1) {
    // Measured against the stored bests, written before either is raised: "previous" is the best
    // before this game, and a best only grows.
    previousEnemyKills = GameConfiguration::GetIntegerKeyValue(kPreviousKills, 0);
    previousFlagCaptured = GameConfiguration::GetIntegerKeyValue(kPreviousFlags, 0);
    currentEnemyKills = kills;
    currentFlagCaptured = flags;
    logResults(kills, flags);
    // A tie does not beat the best. With 12 kills and 3 flags stored, a game of 15 and 2 shows 12
    // beside 15 and 3 beside 2, then stores 15 kills and leaves the 3 flags.
    const bool moreKills = currentEnemyKills > previousEnemyKills;
    const bool moreFlags = currentFlagCaptured > previousFlagCaptured;
    if (moreKills || moreFlags) UpdateText();
    if (moreKills) GameConfiguration::SetIntegerKeyValue(kPreviousKills, currentEnemyKills);
    if (moreFlags) GameConfiguration::SetIntegerKeyValue(kPreviousFlags, currentFlagCaptured);
  }
}

// The current numbers come from the fields, so they must be set before the call.
void FailPanelInfinitMode::UpdateText() {
  guarded::setText(previousEnemyKillsText,
                   std::to_string(GameConfiguration::GetIntegerKeyValue(kPreviousKills, 0)));
  guarded::setText(currentEnemyKillsText, std::to_string(currentEnemyKills));
  guarded::setText(previousFlagsCapturedText,
                   std::to_string(GameConfiguration::GetIntegerKeyValue(kPreviousFlags, 0)));
  guarded::setText(currentFlagsCapturedText, std::to_string(currentFlagCaptured));
}
