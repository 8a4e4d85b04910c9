// The won and lost flows: the notice of the level's end, the extras between levels and the
// complete, failed and endless results panels.
#include "gameplay/level/MyNPCWaveManager.h"
#include "gameplay/player/GameStat.h"
#include "gameplay/player/GameStatServices.h"
#include "platform/core/Engine.h"
#include "platform/time/Time.h"
#include "profile/PlayMode.h"

using namespace game_stat;

// The wave manager decides how the level ends, and once; these are the gameplay's ways to tell it.
void GameStat::CompleteFun() {
  if (MyNPCWaveManager* waves = MyNPCWaveManager::instance()) waves->levelWon();
}

void GameStat::FailFun(std::string Failtype) {
  if (MyNPCWaveManager* waves = MyNPCWaveManager::instance()) waves->levelLost(std::move(Failtype));
}

void GameStat::onOutcome(const LevelOutcome& outcome) {
  setActive(weaponSelectionPanel, false);
  isGameEnd = true;
  if (outcome.won) {
    guarded::playSound("iSR-Well_Done");
    payLevelReward();
    storeProgress();
    hideBanner();
    CheckConditions();
    return;
  }
  FailDueTo = outcome.reason;
  hideBanner();
  restoreOwnGun();
  invoke("Fail1", 2.5);
}

// The gift and the rate prompt each schedule the complete panel themselves when they close, so the
// panel comes once whichever extra is shown.
void GameStat::CheckConditions() {
  restoreOwnGun();
  ++levelCompleteCounter;
  switch (levelCompleteCounter) {
    case 1: setActive(giftPanel, true); break;
    case 3:
      if (profileInt(kRated) == 0 && RateUsPanel) {
        RateUsPanel->setActive(true);
        break;
      }
      LevelCompletePanelActive();
      break;
    case 4:
      LevelCompletePanelActive();
      setActive(tryWeaponImage, false);
      setActive(watchVideoImage, true);
      if (tryWeaponBtn) {
        tryWeaponBtn->interactable = true;
        tryWeaponBtn->gameObject().setActive(true);
      }
      levelCompleteCounter = 0;
      break;
    default: LevelCompletePanelActive(); break;
  }
}

// Whichever extra leads on (a gift handed out, a star), its group goes with it.
void GameStat::LevelCompletePanelActive() {
  setActive(giftPanel, false);
  invoke("Complete1", 2.0);
}

void GameStat::CloseGiftPanel() {
  setActive(giftPanel, false);
  LevelCompletePanelActive();
}

void GameStat::Complete1() {
  if (CompletePanel && CompletePanel->activeSelf()) return;  // already up: one interstitial, one bonus
  iconsFor(ScreeName::GamePlay);
  setActive(giftPanel, false);
  setActive(CompletePanel, true);
  startRoutine(showStatsLater());
  if (profileInt(ProfileKeys::talentUnlockedKey(kCoinsTalent)) == 1) invoke("MoreCoins", 10.0);
  guarded::showInterstitial(PlaceholderName::GamePlayComplete);
  iconsFor(ScreeName::GamePlay);
  engine().time().setTimeScale(0.0f);
}

platform::Routine GameStat::showStatsLater() {
  co_await platform::WaitRealSeconds(1.0);
  setActive(StatsPanel, true);
}

platform::Routine GameStat::showEndlessCountUpLater() {
  co_await platform::WaitRealSeconds(1.0);
  setActive(endlessResultsCountUp, true);
}

void GameStat::Fail1() {
  switch (readPlayMode()) {
    case PlayMode::Campaign:
      setActive(FailPanel, true);
      startRoutine(showStatsLater());
      logEvent("Episode-" + std::to_string(environment() + 1) + "-level-" +
               std::to_string(profileInt(ProfileKeys::levelNumKey(environment())) + 1) + "-failed-" +
               FailDueTo);
      break;
    case PlayMode::Endless:
      setActive(FailPanelInifiniteMode, true);
      startRoutine(showEndlessCountUpLater());
      logEvent("Infinite Mode Level Fail!!!");
      break;
    case PlayMode::Neither: break;
  }
  guarded::showInterstitial(PlaceholderName::GamePlayFail);
  engine().time().setTimeScale(0.0f);
  iconsFor(ScreeName::GamePlay);
}
