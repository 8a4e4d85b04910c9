/*
 * Holds the state of a level's HUD, from the kit's settings to the talent bars and panels. awake
 * passes the profile's choices to the kit; start claims the scene's single instance and connects
 * to the signals for the level's outcome, headshots, the companion, gifts and the shop. An object
 * whose claim fails connects to none of them. CheckTalents fills the talent rows for play or
 * pause, depending on isPause, and schedules the hiding of the play bar.
 */
#include "gameplay/player/GameStat.h"

#include "frontend/menu/CrossPromoIcons.h"
#include "frontend/menu/MenuServices.h"
#include "frontend/rewards/GiftPanel.h"
#include "frontend/selection/GernadeMedicSelection.h"
#include "gameplay/SceneInstance.h"
#include "gameplay/level/EnemyCounter.h"
#include "gameplay/level/MyNPCWaveManager.h"
#include "gameplay/player/CarriedWeapons.h"
#include "gameplay/player/GameStatServices.h"
#include "gameplay/player/Talents.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kit/KitRefs.h"
#include "platform/kit/KitWeaponInventory.h"
#include "platform/kit/ShooterKit.h"
#include "platform/time/Time.h"
#include "profile/GameConfiguration.h"
#include "profile/ProfileKeys.h"

using namespace game_stat;

platform::Ref<GameStat> GameStat::instance_;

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
  // The three flags are written together, so that gameplay is the one of them left set whichever
  // screen came before.
  GameConfiguration::SetIntegerKeyValue(GameConfiguration::IsMainMenu, 0);
  GameConfiguration::SetIntegerKeyValue(GameConfiguration::IsItemSelection, 0);
  GameConfiguration::SetIntegerKeyValue(GameConfiguration::IsGamePlay, 1);
  CrossPromoIcons::HideIcons();
  setActive(tryWeaponBtn, false);
  platform::kit::KitSettings& settings = engine().service<platform::kit::ShooterKit>().settings();
  const int gun = profileInt(kSelectedGun, 0);
  // Zero means that no gun was selected, and the kit then keeps the first weapon it already has.
  if (gun != 0) settings.firstWeapon = gun;
  settings.carriedWeapons = carriedWeapons();
  // ownGun takes the selected gun only while the kTryWeapon value reads 0; otherwise it keeps what
  // it had.
  if (profileInt(kTryWeapon) == 0) ownGun = gun;
  talents::feedKit(settings);
  settings.autoFire = GameConfiguration::GetAutoFirePref() == 1;
}

void GameStat::start() {
  // Cleared before the search, so a scene without weapons leaves it null and CheckTalents skips
  // the weapon rows.
  weaponBehavior = platform::Ref<platform::kit::KitWeapon>();
  if (auto* weapon = engine().findFirst<platform::kit::KitWeapon>())
    weaponBehavior = std::static_pointer_cast<platform::kit::KitWeapon>(weapon->shared_from_this());
  // Everything below belongs to the scene's one instance. Without this return, a second object
  // would also react to each signal, and the outcome would be handled twice.
  if (!claimSceneInstance(instance_, *this)) return;
  // Giving the gift leads straight on to the level-complete panel.
  GiftPanel::giftGiven.connect(*this, [this] { LevelCompletePanelActive(); });
  // The grenade and medic-kit shop opened in a level closes back onto the play view.
  GernadeMedicSelection::closedByBack.connect(*this, [this] {
    menu::setActive(miniMapCanvas, true);
    menu::setActive(playerCanvas, true);
    if (playerCrossHairImage) playerCrossHairImage->setEnabled(true);
  });
  // A pause may have left the scale at 0, and the level has to begin at normal speed.
  engine().time().setTimeScale(1.0f);
  SelectedLevel = profileInt(ProfileKeys::currentLevelKey());
  DummyVar = 0;
  // SelectedLevel is used as an index without subtracting one: with rewards 100, 150, 200, level 2
  // shows 200. A level outside the list leaves the text as it was.
  if (RewardText && SelectedLevel >= 0 && SelectedLevel < static_cast<int>(RewardOfLevels.size()))
    RewardText->text = std::to_string(RewardOfLevels[static_cast<std::size_t>(SelectedLevel)]);
  if (doubleRewardedVideoBtn) doubleRewardedVideoBtn->interactable = true;
  MyNPCWaveManager::outcomeDecided.connect(*this,
                                           [this](const LevelOutcome& outcome) { onOutcome(outcome); });
  // The cross follows the signal both ways: it appears when the companion goes down and disappears
  // when the signal carries false.
  MyNPCWaveManager::companionDown.connect(*this, [this](bool down) { setActive(crossImage, down); });
  EnemyCounter::headshotCounted.connect(*this, [this] { onHeadshot(); });
}

std::string GameStat::talentLabel(TalentRow row, int level) {
  using talents::Talent;
  // Indexed by the row's enum value, so the entries must stay in the order of TalentRow; a new row
  // needs its entry at the same place.
  static constexpr Talent kTalentOfRow[] = {Talent::Health, Talent::MoreBullets, Talent::RapidFire,
                                            Talent::RapidReload, Talent::MoreCoins};
  return talents::label(kTalentOfRow[static_cast<int>(row)], level);
}

void GameStat::showTalentRow(const platform::Ref<platform::GameObject>& row,
                             const platform::Ref<platform::Text>& label, TalentRow kind, int level) {
  // A level below 1 returns without hiding the row, so the row keeps whatever state it had.
  if (level < 1) return;
  // Only levels 1 to 4 write a label. A level 5 row is still shown, with the text it already
  // carries.
  if (label && level <= 4) label->text = talentLabel(kind, level);
  setActive(row, true);
}

void GameStat::CheckTalents() {
  // With no combat value in the profile no bar is shown, and no hiding is scheduled either.
  if (profileInt(std::string(ProfileKeys::kCombatValue)) <= 0) return;
  setActive(isPause ? talentsBarForPause : talentsBar, true);
  // The HUD and the player are separate prefab copies: a HUD that names no player takes the kit's.
  if (!fPSPlayer) fPSPlayer = platform::kit::refTo(engine().service<platform::kit::ShooterKit>().player());
  if (fPSPlayer) showTalentRow(healthObject, health, TalentRow::Health, fPSPlayer->healthLvl);
  auto* player = fPSPlayer.get();
  // These three levels are read from the player's inventory, so the rows wait until a weapon, a
  // player and its inventory all exist.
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
  // The copy has to come after the rows above are filled, or the pause bar would show their
  // earlier state.
  if (isPause) mirrorTalentRows();
  // Only the play bar is hidden after two seconds; the pause bar is not touched by that call.
  invoke("DisableTalentsBar", 2.0);
}

// The pause panel's bar holds rows named as the play bar's: each shows what its twin shows.
void GameStat::mirrorTalentRows() {
  if (!talentsBar || !talentsBarForPause) return;
  for (const auto& row : talentsBar->children()) {
    // Rows are paired by name and not by position, so the two bars may order them differently; a
    // row without a twin is passed over.
    platform::GameObject* twin = talentsBarForPause->findChild(row->name());
    if (!twin) continue;
    // activeSelf is the row's own flag, which stays true while the play bar around it is hidden,
    // so a pause after those two seconds still copies the right rows.
    twin->setActive(row->activeSelf());
    auto* label = row->getComponentInChildren<platform::Text>(true);
    auto* twinLabel = twin->getComponentInChildren<platform::Text>(true);
    if (label && twinLabel) twinLabel->text = label->text;
  }
}

void GameStat::DisableTalentsBar() {
  setActive(talentsBar, false);
}

void GameStat::FireBtnDisable(bool state) {
  // The flag is the new active state, whatever the method's name suggests: true shows the fire
  // buttons and false hides them.
  for (const auto& button : fireBtns) setActive(button, state);
}

void GameStat::DisableHeadshotImg() {
  // Hiding is only started here: the image stays up for two more seconds while the routine waits.
  startRoutine(hideHeadshotLater());
}

platform::Routine GameStat::hideHeadshotLater() {
  // Real seconds run on while the time scale is 0, so a pause does not hold the image on screen.
  co_await platform::WaitRealSeconds(2.0);
  setActive(headShotImage, false);
}

void GameStat::WeaponSelectionPanel() {
  // Each call flips the panel, so the same button can open and close it.
  if (weaponSelectionPanel) weaponSelectionPanel->setActive(!weaponSelectionPanel->activeSelf());
}
