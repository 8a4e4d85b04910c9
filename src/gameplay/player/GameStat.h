#pragma once

#include <string>
#include <vector>

#include "frontend/menu/MainMenuController.h"
#include "gameplay/level/LevelOutcome.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/kit/KitPlayer.h"
#include "platform/kit/KitWeapon.h"
#include "platform/ui/Widgets.h"

/// A chapter level's statistics and results: the overlays over the play view, the won and lost flows
/// with their rewards, the between-level extras (gift, rate prompt, trial weapon), pause and leaving
/// the level. It follows the level's end through the wave manager's outcome notice, and the headshots
/// through the enemy counter's. The menu reads DummyVar when it is entered again. Its parts:
/// GameStatResults.cpp, GameStatRewards.cpp, GameStatPauseAndLeave.cpp.
class GameStat : public platform::Component {
  SF_COMPONENT(GameStat)

 public:
  /// 1 when the player left a level for the level list rather than the main page.
  static inline int& DummyVar = MainMenuController::openLevelList;
  /// Completions since the last trial-weapon offer (1 to 4, then 0); lives for the process.
  static inline int levelCompleteCounter = 0;
  /// The player's own gun, remembered while no trial weapon is on loan.
  static inline int ownGun = 0;

  platform::Ref<platform::GameObject> headShotImage, zoomImage, miniMapCanvas, playerCanvas;
  platform::Ref<platform::Image> playerCrossHairImage;
  platform::Ref<platform::GameObject> gernadeMedicKitPanel;
  std::vector<platform::Ref<platform::GameObject>> fireBtns;
  platform::Ref<platform::GameObject> PausePanel, FailPanel, FailPanelInifiniteMode, CompletePanel,
      StatsPanel;
  platform::Ref<platform::GameObject> weaponSelectionPanel, giftPanel, talentsBar, talentsBarForPause;
  platform::Ref<platform::Text> health, moreCoins, moreBullets, rapidReload, rapidFire, morePower;
  platform::Ref<platform::GameObject> healthObject, moreCoinsObject, moreBulletsObject, rapidReloadObject,
      rapidFireObject, morePowerObject;
  int SelectedLevel = 0;
  platform::Ref<platform::Text> KillReward, CollectedText;
  std::vector<int> RewardOfLevels;
  platform::Ref<platform::Text> RewardText;
  platform::Ref<platform::GameObject> RateUsPanel, moreCoinsBtn;
  platform::Ref<platform::Text> moreCoinsText;
  std::vector<platform::Sprite> weaponSrpites;
  int randomNumberForWeapon = 0;
  platform::Ref<platform::Image> tryWeaponImage, watchVideoImage;
  platform::Ref<platform::Button> tryWeaponBtn, doubleRewardedVideoBtn;
  platform::Ref<platform::Image> crossImage;
  platform::Ref<platform::kit::KitPlayer> fPSPlayer;
  platform::Ref<platform::kit::KitWeapon> weaponBehavior;
  int coinsLvl = 0;
  int percentageCoins = 0;
  std::string FailDueTo;
  bool isGameEnd = false;
  bool isPause = false;
  platform::Ref<platform::GameObject> LoadingPanel;
  /// Shown 1 s of real time after the endless results panel, once the results have written their
  /// numbers, so that a count-up on it starts from them.
  platform::Ref<platform::GameObject> endlessResultsCountUp;
  static void reflect(platform::TypeBuilder<GameStat>& type);

  static GameStat* instance();

  void awake() override;
  void start() override;

  /// Ask the wave manager to end the level won, or lost for `Failtype`; the panels follow its notice.
  void CompleteFun();
  void FailFun(std::string Failtype);
  void LevelCompletePanelActive();
  /// The gift declined: the panel goes and the complete panel follows as after a gift.
  void CloseGiftPanel();
  void Complete1();
  void Fail1();
  void MoreCoins();
  void CheckTalents();
  void DisableTalentsBar();
  void PauseFun();
  void ResumeFun();
  void SetTimeScaleToZero();
  void Next();
  void Restart();
  void Home();
  void WatchVideoForDoubleReward();
  void WatchVideoForTryWeapon();
  void GaveTryWeapon(int index);
  void FireBtnDisable(bool state);
  void DisableHeadshotImg();
  void WeaponSelectionPanel();

  /// The label of a talent row at `level` (1 to 4), in the rows' order; empty text outside 1 to 4.
  enum class TalentRow { Health, MoreBullets, RapidFire, RapidReload, MoreCoins };
  static std::string talentLabel(TalentRow row, int level);

 private:
  void onOutcome(const LevelOutcome& outcome);
  void payLevelReward();
  void storeProgress();
  void CheckConditions();
  void mirrorTalentRows();
  void restoreOwnGun();
  void showTalentRow(const platform::Ref<platform::GameObject>& row,
                     const platform::Ref<platform::Text>& label, TalentRow kind, int level);
  void leaveLevel();
  void onHeadshot();
  platform::Routine showStatsLater();
  platform::Routine showEndlessCountUpLater();
  platform::Routine hideHeadshotLater();

  static platform::Ref<GameStat> instance_;
};
