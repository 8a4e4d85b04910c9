// What a level pays and opens: headshots, the level reward, the next level, the more-coins bonus,
// the double-reward video and the trial weapon.
#include "frontend/RewardedVideo.h"
#include "gameplay/level/LevelReward.h"
#include "gameplay/level/MyNPCWaveManager.h"
#include "gameplay/player/GameStat.h"
#include "gameplay/player/GameStatServices.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "profile/Counts.h"

using namespace game_stat;

void GameStat::onHeadshot() {
  GameConfiguration::addTotalCash(LevelReward::kPerHeadshot);
  GameConfiguration::SetHeadshots(1);
  setActive(headShotImage, true);
  DisableHeadshotImg();
}

void GameStat::payLevelReward() {
  // SelectedLevel indexes the table from 0; a level outside it pays nothing.
  if (SelectedLevel >= 0 && SelectedLevel < static_cast<int>(RewardOfLevels.size()))
    GameConfiguration::addTotalCash(RewardOfLevels[static_cast<std::size_t>(SelectedLevel)]);
}

// Past the environment's last level nothing more opens and the stored level stays on the last.
void GameStat::storeProgress() {
  const int e = environment();
  const std::string levelKey = ProfileKeys::levelNumKey(e);
  const std::string unlockKey = ProfileKeys::completeLevelKey(e);
  // n is the stored level index plus one: the finished level's number counted from 1, and the next
  // level's index. With 10 levels, index 2 and c = 3 give n = 3, so c becomes 4 and the index 3.
  // Replaying index 0 then gives n = 1, which moves only the index. Index 9 with c = 10 writes
  // neither key but is still logged. A length of 0 sets no upper limit.
  const int n = counts::add(profileInt(levelKey), 1);
  const int c = profileInt(unlockKey);
  const int levels = levelsInEnvironment();
  if (n > c) return;
  if (n == c && (levels == 0 || c < levels))
    GameConfiguration::SetIntegerKeyValue(unlockKey, counts::add(c, 1));
  if (levels == 0 || n < levels) GameConfiguration::SetIntegerKeyValue(levelKey, n);
  logEvent("Episode-" + std::to_string(e + 1) + "-level-" + std::to_string(n) + "-complete");
}

void GameStat::restoreOwnGun() {
  // The flag marks a loan. Without it the selected gun stays as it is, and clearing it below makes
  // a second call do nothing.
  if (profileInt(kTryWeapon) != 1) return;
  GameConfiguration::SetIntegerKeyValue(kSelectedGun, ownGun);
  GameConfiguration::SetIntegerKeyValue(kTryWeapon, 0);
}

void GameStat::MoreCoins() {
  if (profileInt(ProfileKeys::talentUnlockedKey(kCoinsTalent)) != 1) return;
  coinsLvl = profileInt(ProfileKeys::talentLevelKey(kCoinsTalent));
  // Each talent level is worth 15 points, so level 3 shows +45%. Outside 1 to 4 the previous
  // percentage stays, 0 at first.
  if (coinsLvl >= 1 && coinsLvl <= 4) percentageCoins = 15 * coinsLvl;
  setActive(moreCoinsBtn, true);
  guarded::setText(moreCoinsText, "+" + std::to_string(percentageCoins) + "%");
  if (MyNPCWaveManager* waves = MyNPCWaveManager::instance()) waves->AddMoreCoins(percentageCoins);
}

void GameStat::WatchVideoForDoubleReward() {
  showRewardedVideo(*this, PlaceholderName::LvlSelectionRewarded, [](GameStat& stat) {
    if (MyNPCWaveManager* waves = MyNPCWaveManager::instance()) waves->DoubleCash();
    if (stat.doubleRewardedVideoBtn) stat.doubleRewardedVideoBtn->interactable = false;
  });
}

void GameStat::WatchVideoForTryWeapon() {
  // Drawn before the video and kept in the field, because the callback reads it from there.
  randomNumberForWeapon = engine().random().range(kTalentFirstTrialWeapon, kTalentLastTrialWeapon + 1);
  showRewardedVideo(*this, PlaceholderName::LvlSelectionRewarded,
                    [](GameStat& stat) { stat.GaveTryWeapon(stat.randomNumberForWeapon); });
}

void GameStat::GaveTryWeapon(int index) {
  GameConfiguration::SetIntegerKeyValue(kSelectedGun, index);
  GameConfiguration::SetIntegerKeyValue(kTryWeapon, 1);
  setActive(watchVideoImage, false);
  if (tryWeaponImage) {
    tryWeaponImage->gameObject().setActive(true);
    // Sprites are ordered from the first trial weapon: index 6 takes slot 0, index 9 slot 3.
    const int slot = index - kTalentFirstTrialWeapon;
    if (slot >= 0 && slot < static_cast<int>(weaponSrpites.size()))
      tryWeaponImage->sprite = weaponSrpites[static_cast<std::size_t>(slot)];
  }
  if (tryWeaponBtn) tryWeaponBtn->interactable = false;
}
