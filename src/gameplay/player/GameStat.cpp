#include "gameplay/player/GameStat.h"

#include "frontend/RewardedVideo.h"
#include "frontend/menu/CrossPromoIcons.h"
#include "gameplay/SceneInstance.h"
#include "gameplay/player/CarriedWeapons.h"
#include "gameplay/level/EnemyCounter.h"
#include "gameplay/level/MyNPCWaveManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kit/KitNpc.h"
#include "platform/kit/KitRefs.h"
#include "platform/kit/KitWeaponInventory.h"
#include "platform/kit/ShooterKit.h"
#include "platform/log/DebugLog.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "profile/Counts.h"
#include "profile/GameConfiguration.h"
#include "profile/PlayMode.h"
#include "profile/ProfileKeys.h"
#include "sdk/ads/KestoAdsManager.h"
#include "sdk/services/KestoAnalyticsManager.h"
#include "sdk/services/KestoSoundManager.h"

platform::Ref<GameStat> GameStat::instance_;

namespace {

constexpr const char* kSelectedGun = "Selected_Gun";
constexpr const char* kTryWeapon = "TryWeapon";
constexpr const char* kRated = "rated";
constexpr int kCoinsTalent = 1;
constexpr int kTalentFirstTrialWeapon = 6;
constexpr int kTalentLastTrialWeapon = 9;

void setActive(const platform::Ref<platform::GameObject>& object, bool active) {
  if (object) object->setActive(active);
}

int profileInt(const std::string& key, int fallback = 0) {
  return GameConfiguration::GetIntegerKeyValue(key, fallback);
}

int environment() {
  return profileInt(std::string(ProfileKeys::kSelectedEnvironment));
}

void sound(const char* name) {
  if (KestoSoundManager* manager = KestoSoundManager::Instance()) manager->PlaySound(name);
}

void click() {
  if (KestoSoundManager* manager = KestoSoundManager::Instance()) manager->PlayBtnClickSound();
}

void interstitial(PlaceholderName placement) {
  if (KestoAdsManager* ads = KestoAdsManager::Instance()) ads->ShowInterstitial(placement);
}

void banner(bool shown) {
  if (KestoAdsManager* ads = KestoAdsManager::Instance()) shown ? ads->showBanner() : ads->hideBanner();
}

void analytics(const std::string& event) {
  if (KestoAnalyticsManager* manager = KestoAnalyticsManager::Instance()) manager->LogEvent(event);
}

void iconsFor(ScreeName screen) {
  CrossPromoIcons::HideIcons();
  CrossPromoIcons::ShowIcons(screen);
}

// How many levels the environment has: the length of its kill-target table.
int levelsInEnvironment() {
  MyNPCWaveManager* waves = MyNPCWaveManager::instance();
  if (!waves || !waves->activeEnvironment_Logic) return 0;
  return static_cast<int>(waves->activeEnvironment_Logic->enemies_ToBe_Killed_PerLevel.size());
}

}  // namespace

void GameStat::reflect(platform::TypeBuilder<GameStat>& type) {
  type.field("headShotImage", &GameStat::headShotImage)
      .field("DummyVar", &GameStat::DummyVar)
      .field("zoomImage", &GameStat::zoomImage)
      .field("miniMapCanvas", &GameStat::miniMapCanvas)
      .field("playerCanvas", &GameStat::playerCanvas)
      .field("playerCrossHairImage", &GameStat::playerCrossHairImage)
      .field("gernadeMedicKitPanel", &GameStat::gernadeMedicKitPanel)
      .field("fireBtns", &GameStat::fireBtns)
      .field("PausePanel", &GameStat::PausePanel)
      .field("FailPanel", &GameStat::FailPanel)
      .field("FailPanelInifiniteMode", &GameStat::FailPanelInifiniteMode)
      .field("CompletePanel", &GameStat::CompletePanel)
      .field("StatsPanel", &GameStat::StatsPanel)
      .field("weaponSelectionPanel", &GameStat::weaponSelectionPanel)
      .field("giftPanel", &GameStat::giftPanel)
      .field("talentsBar", &GameStat::talentsBar)
      .field("talentsBarForPause", &GameStat::talentsBarForPause)
      .field("health", &GameStat::health)
      .field("moreCoins", &GameStat::moreCoins)
      .field("moreBullets", &GameStat::moreBullets)
      .field("rapidReload", &GameStat::rapidReload)
      .field("rapidFire", &GameStat::rapidFire)
      .field("morePower", &GameStat::morePower)
      .field("healthObject", &GameStat::healthObject)
      .field("moreCoinsObject", &GameStat::moreCoinsObject)
      .field("moreBulletsObject", &GameStat::moreBulletsObject)
      .field("rapidReloadObject", &GameStat::rapidReloadObject)
      .field("rapidFireObject", &GameStat::rapidFireObject)
      .field("morePowerObject", &GameStat::morePowerObject)
      .field("SelectedLevel", &GameStat::SelectedLevel)
      .field("KillReward", &GameStat::KillReward)
      .field("CollectedText", &GameStat::CollectedText)
      .field("RewardOfLevels", &GameStat::RewardOfLevels)
      .field("RewardText", &GameStat::RewardText)
      .field("RateUsPanel", &GameStat::RateUsPanel)
      .field("moreCoinsBtn", &GameStat::moreCoinsBtn)
      .field("moreCoinsText", &GameStat::moreCoinsText)
      .field("weaponSrpites", &GameStat::weaponSrpites)
      .field("randomNumberForWeapon", &GameStat::randomNumberForWeapon)
      .field("tryWeaponImage", &GameStat::tryWeaponImage)
      .field("watchVideoImage", &GameStat::watchVideoImage)
      .field("tryWeaponBtn", &GameStat::tryWeaponBtn)
      .field("doubleRewardedVideoBtn", &GameStat::doubleRewardedVideoBtn)
      .field("crossImage", &GameStat::crossImage)
      .field("fPSPlayer", &GameStat::fPSPlayer)
      .field("weaponBehavior", &GameStat::weaponBehavior)
      .field("coinsLvl", &GameStat::coinsLvl)
      .field("percentageCoins", &GameStat::percentageCoins)
      .field("FailDueTo", &GameStat::FailDueTo)
      .field("isGameEnd", &GameStat::isGameEnd)
      .field("isPause", &GameStat::isPause)
      .field("LoadingPanel", &GameStat::LoadingPanel)
      .field("endlessResultsCountUp", &GameStat::endlessResultsCountUp)
      .operation("CompleteFun", &GameStat::CompleteFun)
      .operation("FailFun", &GameStat::FailFun)
      .operation("LevelCompletePanelActive", &GameStat::LevelCompletePanelActive)
      .operation("CloseGiftPanel", &GameStat::CloseGiftPanel)
      .operation("Complete1", &GameStat::Complete1)
      .operation("Fail1", &GameStat::Fail1)
      .operation("MoreCoins", &GameStat::MoreCoins)
      .operation("CheckTalents", &GameStat::CheckTalents)
      .operation("DisableTalentsBar", &GameStat::DisableTalentsBar)
      .operation("PauseFun", &GameStat::PauseFun)
      .operation("ResumeFun", &GameStat::ResumeFun)
      .operation("SetTimeScaleToZero", &GameStat::SetTimeScaleToZero)
      .operation("Next", &GameStat::Next)
      .operation("Restart", &GameStat::Restart)
      .operation("Home", &GameStat::Home)
      .operation("WatchVideoForDoubleReward", &GameStat::WatchVideoForDoubleReward)
      .operation("WatchVideoForTryWeapon", &GameStat::WatchVideoForTryWeapon)
      .operation("GaveTryWeapon", &GameStat::GaveTryWeapon)
      .operation("FireBtnDisable", &GameStat::FireBtnDisable)
      .operation("DisableHeadshotImg", &GameStat::DisableHeadshotImg)
      .operation("WeaponSelectionPanel", &GameStat::WeaponSelectionPanel);
}

GameStat* GameStat::instance() {
  return instance_.live();
}

// The kit reads its settings when the player and weapons start, so they are fed here, before that.
void GameStat::awake() {
  GameConfiguration::SetIntegerKeyValue(GameConfiguration::IsMainMenu, 0);
  GameConfiguration::SetIntegerKeyValue(GameConfiguration::IsItemSelection, 0);
  GameConfiguration::SetIntegerKeyValue(GameConfiguration::IsGamePlay, 1);
  CrossPromoIcons::HideIcons();
  if (tryWeaponBtn) tryWeaponBtn->gameObject().setActive(false);
  platform::kit::KitSettings& settings = engine().service<platform::kit::ShooterKit>().settings();
  const int gun = profileInt(kSelectedGun, 0);
  if (gun != 0) settings.firstWeapon = gun;
  settings.carriedWeapons = carriedWeapons();
  if (profileInt(kTryWeapon) == 0) ownGun = gun;
  settings.healthLvl = profileInt(ProfileKeys::talentLevelKey(0));
  settings.ammoLvl = profileInt(ProfileKeys::talentLevelKey(2));
  settings.reloadLvl = profileInt(ProfileKeys::talentLevelKey(3));
  settings.fireRateLvl = profileInt(ProfileKeys::talentLevelKey(4));
  settings.autoFire = GameConfiguration::GetAutoFirePref() == 1;
}

void GameStat::start() {
  weaponBehavior = platform::Ref<platform::kit::KitWeapon>();
  if (auto* weapon = engine().findFirst<platform::kit::KitWeapon>())
    weaponBehavior = std::static_pointer_cast<platform::kit::KitWeapon>(weapon->shared_from_this());
  if (!claimSceneInstance(instance_, *this)) return;
  engine().time().setTimeScale(1.0f);
  SelectedLevel = profileInt(ProfileKeys::currentLevelKey());
  DummyVar = 0;
  if (RewardText && SelectedLevel >= 0 && SelectedLevel < static_cast<int>(RewardOfLevels.size()))
    RewardText->text = std::to_string(RewardOfLevels[static_cast<std::size_t>(SelectedLevel)]);
  if (doubleRewardedVideoBtn) doubleRewardedVideoBtn->interactable = true;
  auto& events = engine().service<platform::kit::ShooterKit>().events();
  platform::Ref<GameStat> self = std::static_pointer_cast<GameStat>(shared_from_this());
  hitSubscription_ = events.hit.subscribe([self](const platform::kit::KitHit& hit) {
    GameStat* stat = self.get();
    if (!stat || !hit.headshot || !hit.target || hit.hitPointsBefore <= 0.0f) return;
    auto* npc = hit.target->getComponent<platform::kit::KitNpc>();
    if (npc && npc->faction != MyNPCWaveManager::kCompanionFaction) stat->onHeadshot();
  });
  playerDiedSubscription_ = events.playerDied.subscribe([self](platform::GameObject*) {
    if (GameStat* stat = self.get(); stat && !stat->isGameEnd) stat->FailFun("health");
  });
}

void GameStat::onDestroy() {
  if (hitSubscription_ == 0) return;
  auto& events = engine().service<platform::kit::ShooterKit>().events();
  events.hit.unsubscribe(hitSubscription_);
  events.playerDied.unsubscribe(playerDiedSubscription_);
}

void GameStat::onHeadshot() {
  GameConfiguration::addTotalCash(50);
  if (EnemyCounter* counter = EnemyCounter::instance()) ++counter->HeadSHotCOunter;
  GameConfiguration::SetHeadshots(1);
  setActive(headShotImage, true);
  DisableHeadshotImg();
}

// A level ends once: a second win or loss (a late delay, the endless flag) changes nothing.
void GameStat::CompleteFun() {
  if (isGameEnd) return;
  setActive(weaponSelectionPanel, false);
  isGameEnd = true;
  sound("iSR-Well_Done");
  MyNPCWaveManager* waves = MyNPCWaveManager::instance();
  if (waves) waves->useTime = false;
  if (SelectedLevel >= 0 && SelectedLevel < static_cast<int>(RewardOfLevels.size()))
    GameConfiguration::addTotalCash(RewardOfLevels[static_cast<std::size_t>(SelectedLevel)]);
  const int e = environment();
  const std::string levelKey = ProfileKeys::levelNumKey(e);
  const std::string unlockKey = ProfileKeys::completeLevelKey(e);
  const int n = counts::add(profileInt(levelKey), 1);
  const int c = profileInt(unlockKey);
  const int levels = levelsInEnvironment();
  if (n <= c) {
    // Past the environment's last level nothing more opens and the stored level stays on the last.
    if (n == c && (levels == 0 || c < levels))
      GameConfiguration::SetIntegerKeyValue(unlockKey, counts::add(c, 1));
    if (levels == 0 || n < levels) GameConfiguration::SetIntegerKeyValue(levelKey, n);
    analytics("Episode-" + std::to_string(e + 1) + "-level-" + std::to_string(n) + "-complete");
  }
  banner(false);
  CheckConditions();
}

void GameStat::restoreOwnGun() {
  if (profileInt(kTryWeapon) != 1) return;
  GameConfiguration::SetIntegerKeyValue(kSelectedGun, ownGun);
  GameConfiguration::SetIntegerKeyValue(kTryWeapon, 0);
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
      if (tryWeaponImage) tryWeaponImage->gameObject().setActive(false);
      if (watchVideoImage) watchVideoImage->gameObject().setActive(true);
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
  interstitial(PlaceholderName::GamePlayComplete);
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

void GameStat::MoreCoins() {
  if (profileInt(ProfileKeys::talentUnlockedKey(kCoinsTalent)) != 1) return;
  coinsLvl = profileInt(ProfileKeys::talentLevelKey(kCoinsTalent));
  if (coinsLvl >= 1 && coinsLvl <= 4) percentageCoins = 15 * coinsLvl;
  setActive(moreCoinsBtn, true);
  if (moreCoinsText) moreCoinsText->text = "+" + std::to_string(percentageCoins) + "%";
  if (MyNPCWaveManager* waves = MyNPCWaveManager::instance()) waves->AddMoreCoins(percentageCoins);
}

void GameStat::WatchVideoForDoubleReward() {
  showRewardedVideo(*this, PlaceholderName::LvlSelectionRewarded, [](GameStat& stat) {
    if (MyNPCWaveManager* waves = MyNPCWaveManager::instance()) waves->DoubleCash();
    if (stat.doubleRewardedVideoBtn) stat.doubleRewardedVideoBtn->interactable = false;
  });
}

void GameStat::WatchVideoForTryWeapon() {
  randomNumberForWeapon = engine().random().range(kTalentFirstTrialWeapon, kTalentLastTrialWeapon + 1);
  showRewardedVideo(*this, PlaceholderName::LvlSelectionRewarded,
                    [](GameStat& stat) { stat.GaveTryWeapon(stat.randomNumberForWeapon); });
}

void GameStat::GaveTryWeapon(int index) {
  GameConfiguration::SetIntegerKeyValue(kSelectedGun, index);
  GameConfiguration::SetIntegerKeyValue(kTryWeapon, 1);
  if (watchVideoImage) watchVideoImage->gameObject().setActive(false);
  if (tryWeaponImage) {
    tryWeaponImage->gameObject().setActive(true);
    const int slot = index - kTalentFirstTrialWeapon;
    if (slot >= 0 && slot < static_cast<int>(weaponSrpites.size()))
      tryWeaponImage->sprite = weaponSrpites[static_cast<std::size_t>(slot)];
  }
  if (tryWeaponBtn) tryWeaponBtn->interactable = false;
}

// A cleared level is won however the delay before its completion goes (the clock, the player's death).
void GameStat::FailFun(std::string Failtype) {
  if (isGameEnd) return;
  if (const MyNPCWaveManager* waves = MyNPCWaveManager::instance(); waves && waves->cleared()) return;
  setActive(weaponSelectionPanel, false);
  FailDueTo = std::move(Failtype);
  isGameEnd = true;
  if (MyNPCWaveManager* waves = MyNPCWaveManager::instance()) {
    waves->useTime = false;
    waves->GameFailrComplete();
  }
  banner(false);
  restoreOwnGun();
  invoke("Fail1", 2.5);
}

void GameStat::Fail1() {
  switch (readPlayMode()) {
    case PlayMode::Campaign:
      setActive(FailPanel, true);
      startRoutine(showStatsLater());
      analytics("Episode-" + std::to_string(environment() + 1) + "-level-" +
                std::to_string(profileInt(ProfileKeys::levelNumKey(environment())) + 1) + "-failed-" +
                FailDueTo);
      break;
    case PlayMode::Endless:
      setActive(FailPanelInifiniteMode, true);
      startRoutine(showEndlessCountUpLater());
      analytics("Infinite Mode Level Fail!!!");
      break;
    case PlayMode::Neither: break;
  }
  interstitial(PlaceholderName::GamePlayFail);
  engine().time().setTimeScale(0.0f);
  iconsFor(ScreeName::GamePlay);
}

std::string GameStat::talentLabel(TalentRow row, int level) {
  static const char* const kLabels[5][4] = {{"15%", "30%", "45%", "60%"},
                                            {"15%", "30%", "45%", "60%"},
                                            {"15%", "35%", "50", "60"},
                                            {"10%", "20%", "30%", "40%"},
                                            {"15%", "30%", "45%", "60%"}};
  if (level < 1 || level > 4) return {};
  return kLabels[static_cast<int>(row)][level - 1];
}

void GameStat::showTalentRow(const platform::Ref<platform::GameObject>& row,
                             const platform::Ref<platform::Text>& label, TalentRow kind, int level) {
  if (level < 1) return;
  if (label && level <= 4) label->text = talentLabel(kind, level);
  setActive(row, true);
}

void GameStat::CheckTalents() {
  if (profileInt(std::string(ProfileKeys::kCombatValue)) <= 0) return;
  setActive(isPause ? talentsBarForPause : talentsBar, true);
  // The HUD and the player are separate prefab copies: a HUD that names no player takes the kit's.
  if (!fPSPlayer) fPSPlayer = platform::kit::refTo(engine().service<platform::kit::ShooterKit>().player());
  if (fPSPlayer) showTalentRow(healthObject, health, TalentRow::Health, fPSPlayer->healthLvl);
  auto* player = fPSPlayer.get();
  if (weaponBehavior && player && player->inventory) {
    const auto& inventory = *player->inventory;
    showTalentRow(moreBulletsObject, moreBullets, TalentRow::MoreBullets, inventory.ammoLvl);
    showTalentRow(rapidFireObject, rapidFire, TalentRow::RapidFire, inventory.fireRateLvl);
    showTalentRow(rapidReloadObject, rapidReload, TalentRow::RapidReload, inventory.reloadLvl);
  }
  // The coins row shows from the level's start, not only once the more-coins bonus has read the level.
  if (profileInt(ProfileKeys::talentUnlockedKey(kCoinsTalent)) == 1)
    coinsLvl = profileInt(ProfileKeys::talentLevelKey(kCoinsTalent));
  showTalentRow(moreCoinsObject, moreCoins, TalentRow::MoreCoins, coinsLvl);
  if (isPause) mirrorTalentRows();
  invoke("DisableTalentsBar", 2.0);
}

// The pause panel's bar holds rows named as the play bar's: each shows what its twin shows.
void GameStat::mirrorTalentRows() {
  if (!talentsBar || !talentsBarForPause) return;
  for (const auto& row : talentsBar->children()) {
    platform::GameObject* twin = talentsBarForPause->findChild(row->name());
    if (!twin) continue;
    twin->setActive(row->activeSelf());
    auto* label = row->getComponentInChildren<platform::Text>(true);
    auto* twinLabel = twin->getComponentInChildren<platform::Text>(true);
    if (label && twinLabel) twinLabel->text = label->text;
  }
}

void GameStat::DisableTalentsBar() {
  setActive(talentsBar, false);
}

void GameStat::PauseFun() {
  setActive(weaponSelectionPanel, false);
  isPause = true;
  CheckTalents();
  click();
  setActive(PausePanel, true);
  iconsFor(ScreeName::GamePlay);
  interstitial(PlaceholderName::PauseBtn);
  banner(false);
  engine().time().setTimeScale(0.0f);
}

void GameStat::ResumeFun() {
  isPause = false;
  click();
  setActive(PausePanel, false);
  CrossPromoIcons::HideIcons();
  banner(true);
  engine().time().setTimeScale(1.0f);
}

void GameStat::SetTimeScaleToZero() {
  if (PausePanel && PausePanel->activeSelf()) engine().time().setTimeScale(0.0f);
}

void GameStat::leaveLevel() {
  click();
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
  interstitial(PlaceholderName::RetryBtn);
  engine().loadScene(gameObject().scene().buildIndex());
}

void GameStat::Home() {
  leaveLevel();
  engine().loadScene("MainMenu");
  interstitial(PlaceholderName::HomeBtn);
}

void GameStat::FireBtnDisable(bool state) {
  for (const auto& button : fireBtns) setActive(button, state);
}

void GameStat::DisableHeadshotImg() {
  startRoutine(hideHeadshotLater());
}

platform::Routine GameStat::hideHeadshotLater() {
  co_await platform::WaitRealSeconds(2.0);
  setActive(headShotImage, false);
}

void GameStat::WeaponSelectionPanel() {
  if (weaponSelectionPanel) weaponSelectionPanel->setActive(!weaponSelectionPanel->activeSelf());
}
