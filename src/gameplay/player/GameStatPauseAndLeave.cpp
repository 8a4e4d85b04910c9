// The pause panel and the ways out of a level: Next, Restart and Home.
#include "gameplay/player/GameStat.h"
#include "gameplay/player/GameStatServices.h"
#include "platform/core/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

using namespace game_stat;

void GameStat::PauseFun() {
  setActive(weaponSelectionPanel, false);
  isPause = true;
  CheckTalents();
  guarded::clickSound();
  setActive(PausePanel, true);
  iconsFor(ScreeName::GamePlay);
  guarded::showInterstitial(PlaceholderName::PauseBtn);
  hideBanner();
  engine().time().setTimeScale(0.0f);
}

void GameStat::ResumeFun() {
  isPause = false;
  guarded::clickSound();
  setActive(PausePanel, false);
  CrossPromoIcons::HideIcons();
  showBanner();
  engine().time().setTimeScale(1.0f);
}

void GameStat::SetTimeScaleToZero() {
  if (PausePanel && PausePanel->activeSelf()) engine().time().setTimeScale(0.0f);
}

void GameStat::leaveLevel() {
  guarded::clickSound();
  setActive(LoadingPanel, true);
  iconsFor(ScreeName::Loading);
}

// After the environment's last level there is no next one: the level list is the next step.
void GameStat::Next() {
  leaveLevel();
  DummyVar = 1;
  const int levels = levelsInEnvironment();
  if (levels > 0 && SelectedLevel >= levels - 1 && isGameEnd && FailDueTo.empty()) {
    engine().loadScene("MainMenu");
    return;
  }
  engine().loadScene(gameObject().scene().buildIndex());
}

// A win has stored the next level already; Restart plays again the one just played.
void GameStat::Restart() {
  leaveLevel();
  GameConfiguration::SetIntegerKeyValue(ProfileKeys::currentLevelKey(), SelectedLevel);
  guarded::showInterstitial(PlaceholderName::RetryBtn);
  engine().loadScene(gameObject().scene().buildIndex());
}

void GameStat::Home() {
  leaveLevel();
  engine().loadScene("MainMenu");
  guarded::showInterstitial(PlaceholderName::HomeBtn);
}
