/*
 * Decides whether the player may act, from the clock, the controls and the panels on screen. The
 * overload that takes no HUD looks for GameStat first, then UIController, and hands over to the
 * matching check. Nothing is cached, so each call reads the current state.
 */
#include "gameplay/player/PlayerControl.h"

#include "gameplay/player/GameStat.h"
#include "gameplay/player/UIController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/time/Time.h"

namespace {

// An unset reference counts as not shown, and so does a panel whose parent is inactive.
bool shown(const platform::Ref<platform::GameObject>& panel) {
  const platform::GameObject* object = panel.get();
  return object && object->activeInHierarchy();
}

}  // namespace

bool playerHasControl(const GameStat& stat, const platform::Engine& engine) {
  if (engine.time().timeScale() <= 0.0f || stat.isGameEnd || stat.isPause) return false;
  // A canvas that was never assigned blocks nothing; an assigned one must be visible.
  if (stat.playerCanvas && !shown(stat.playerCanvas)) return false;
  for (const auto* panel :
       {&stat.PausePanel, &stat.weaponSelectionPanel, &stat.giftPanel, &stat.RateUsPanel, &stat.CompletePanel,
        &stat.FailPanel, &stat.FailPanelInifiniteMode, &stat.StatsPanel, &stat.LoadingPanel})
    if (shown(*panel)) return false;
  return true;
}

bool playerHasControl(const UIController& hud, const platform::Engine& engine) {
  if (engine.time().timeScale() <= 0.0f) return false;
  if (hud.playerControlsObj && !shown(hud.playerControlsObj)) return false;
  for (const auto* panel : {&hud.PausePanel, &hud.ObjectivePanel, &hud.LevelCompletePanel,
                            &hud.LevelFailedPanel, &hud.LoadingPanel})
    if (shown(*panel)) return false;
  return true;
}

bool playerHasControl(const platform::Engine& engine) {
  if (const GameStat* stat = GameStat::instance()) return playerHasControl(*stat, engine);
  if (const UIController* hud = UIController::instance()) return playerHasControl(*hud, engine);
  return engine.time().timeScale() > 0.0f;
}
