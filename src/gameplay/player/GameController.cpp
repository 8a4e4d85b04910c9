/*
 * Runs one level from setup to outcome. awake feeds the profile's choices to the kit and connects
 * the level's signals; start then completes the weapon list, subscribes to the kit's events and
 * calls Init, which picks the level, sets it up and arms the player. Kills and headshots are
 * tallied as they are signalled and turned into coins on a win. A win can come from the level or
 * from the kit's last wave, a loss from the timer or the player's death, and the first outcome to
 * arrive blocks the rest.
 */
#include "gameplay/player/GameController.h"

#include "gameplay/level/LevelController.h"
#include "gameplay/player/CarriedWeapons.h"
#include "gameplay/player/PlayerPlacement.h"
#include "gameplay/player/Talents.h"
#include "gameplay/player/UIController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kit/KitRefs.h"
#include "platform/kit/ShooterKit.h"
#include "platform/log/DebugLog.h"
#include "profile/Counts.h"
#include "profile/GameConfiguration.h"
#include "profile/ProfileKeys.h"

platform::Ref<GameController> GameController::instance_;

namespace {

// A key with nothing stored reads as 0, which Init turns into index -1 and then corrects.
int profileInt(const std::string& key) {
  return GameConfiguration::GetIntegerKeyValue(key, 0);
}

// Null when the root is unset or holds no level controller, so callers test the result.
LevelController* levelOf(const platform::Ref<platform::GameObject>& root) {
  return root ? root->getComponentInChildren<LevelController>(true) : nullptr;
}

}  // namespace

void GameController::reflect(platform::TypeBuilder<GameController>& type) {
  type.field("PlayerCharacter", &GameController::PlayerCharacter)
      .field("Levels", &GameController::Levels)
      .field("currentLevel", &GameController::currentLevel)
      .field("playerWeaponComponent", &GameController::playerWeaponComponent)
      .field("weaponsUsedinGame", &GameController::weaponsUsedinGame)
      .field("currentWeaponIndex", &GameController::currentWeaponIndex)
      .field("enemyKilled", &GameController::enemyKilled)
      .field("headshotCount", &GameController::headshotCount)
      .field("reward", &GameController::reward)
      .field("isFirstLevelPlayedFirstTime", &GameController::isFirstLevelPlayedFirstTime)
      .field("currentCompleteLevel", &GameController::currentCompleteLevel)
      .operation("Init", &GameController::Init)
      .operation("SelectWeapon", &GameController::SelectWeapon)
      .operation("GetObjectivesDetail", &GameController::GetObjectivesDetail)
      .operation("SetLevelComplete", &GameController::SetLevelComplete)
      .operation("ShowLevelCompletePanel", &GameController::ShowLevelCompletePanel)
      .operation("ShowLevelFailedPanel", &GameController::ShowLevelFailedPanel);
}

GameController* GameController::instance() {
  return instance_.live();
}

// The kit reads its settings when the player and its weapons start, so they are fed on creation.
void GameController::awake() {
  // Set before the signals are connected, because each handler compares this object with
  // instance() and would otherwise ignore the signal.
  instance_ = std::static_pointer_cast<GameController>(shared_from_this());
  feedKit();
  listenToLevel();
}

// Only the scene's game answers: the one `instance()` names.
void GameController::listenToLevel() {
  // Connected in awake, ahead of the played level's Init, which is reached only from start.
  LevelController::settingUp.connect(*this, [this](LevelController& level) {
    if (this == instance()) putPlayerAt(level);
  });
  LevelController::enemyDied.connect(*this, [this] {
    if (this == instance()) ++enemyKilled;
  });
  LevelController::completed.connect(*this, [this] {
    if (this == instance()) SetLevelComplete();
  });
  LevelController::timedOut.connect(*this, [this] {
    if (this == instance()) ShowLevelFailedPanel();
  });
  UIController::headshot.connect(*this, [this] {
    if (this == instance()) ++headshotCount;
  });
}

void GameController::putPlayerAt(const LevelController& level) const {
  // Without a player or a start marker the player stays where the scene has it.
  if (!PlayerCharacter || !level.InitialPlayerPos) return;
  platform::GameObject& player = *PlayerCharacter;
  player.transform().setRotation(level.InitialPlayerPos->transform().localRotation());
  placePlayer(player, level.InitialPlayerPos->transform().position());
}

void GameController::feedKit() {
  platform::kit::KitSettings& settings = engine().service<platform::kit::ShooterKit>().settings();
  const int item = profileInt(GameConfiguration::SelectedItemKey);
  // An item outside the weapon range, such as one that belongs to another kind of goods, falls
  // back to the first weapon instead of reaching the kit.
  settings.firstWeapon = item >= ProfileKeys::kFirstWeapon && item <= ProfileKeys::kLastWeapon
                             ? item
                             : ProfileKeys::kFirstWeapon;
  settings.carriedWeapons = carriedWeapons();
  talents::feedKit(settings);
  settings.autoFire = GameConfiguration::GetAutoFirePref() == 1;
}

void GameController::start() {
  // subscribe copies instance_ as its handle to this object, so it has to name this one by then.
  instance_ = std::static_pointer_cast<GameController>(shared_from_this());
  if (!playerWeaponComponent)
    playerWeaponComponent = platform::kit::refTo(engine().findFirst<platform::kit::KitWeaponInventory>());
  // Unset in the scene, the list is the inventory's weapons by number (weapon n at n - 1).
  if (weaponsUsedinGame.empty() && playerWeaponComponent) {
    const auto carried = playerWeaponComponent->gameObject().getComponents<platform::kit::KitWeapon>();
    // The outer loop runs over numbers, so components found as 3, 1, 2 are listed as 1, 2, 3. Init
    // relies on that order when it uses the selected item minus one as an index.
    for (int number = ProfileKeys::kFirstWeapon; number <= ProfileKeys::kLastWeapon; ++number)
      for (platform::kit::KitWeapon* weapon : carried)
        if (weapon->weaponNumber == number) weaponsUsedinGame.push_back(platform::kit::refTo(weapon));
  }
  subscribe();
  // Comes last because its final step arms the player from the list filled above.
  Init();
}

void GameController::subscribe() {
  auto& events = engine().service<platform::kit::ShooterKit>().events();
  platform::Ref<GameController> self = instance_;
  waveSubscription_ = events.lastWaveCleared.subscribe([self](platform::GameObject*) {
    if (GameController* game = self.get()) game->SetLevelComplete();
  });
  playerDiedSubscription_ = events.playerDied.subscribe([self](platform::GameObject*) {
    if (GameController* game = self.get()) game->ShowLevelFailedPanel();
  });
}

void GameController::onDestroy() {
  // Both ids are set together in subscribe, so one test tells whether start got that far.
  if (waveSubscription_ == 0) return;
  auto& events = engine().service<platform::kit::ShooterKit>().events();
  events.lastWaveCleared.unsubscribe(waveSubscription_);
  events.playerDied.unsubscribe(playerDiedSubscription_);
}

void GameController::Init() {
  // The profile counts levels and weapons from 1 and the lists count from 0: a stored level 3
  // becomes index 2.
  currentLevel = profileInt(GameConfiguration::SelectedLevelKey) - 1;
  isFirstLevelPlayedFirstTime = profileInt(GameConfiguration::isPlayedFirstTimeKey);
  currentWeaponIndex = profileInt(GameConfiguration::SelectedItemKey) - 1;
  // A stored 0 gives -1 and lands here, as does a number past the end. The corrected level is also
  // written back, because SetLevelComplete reads the key again and not this field.
  if (currentLevel < 0 || currentLevel >= static_cast<int>(Levels.size())) {
    platform::DebugLog::warning("GameController: level " + std::to_string(currentLevel + 1) +
                                " is not in the list; level 1 is played");
    currentLevel = 0;
    GameConfiguration::SetIntegerKeyValue(GameConfiguration::SelectedLevelKey, 1);
  }
  for (std::size_t i = 0; i < Levels.size(); ++i) {
    if (!Levels[i]) continue;
    const bool shown = static_cast<int>(i) == currentLevel;
    Levels[i]->setActive(shown);
    if (shown) {
      GetObjectivesDetail(Levels[i]);
    } else if (LevelController* unplayed = levelOf(Levels[i])) {
      // A hidden level is never shown again in this scene: its controller goes, so the scene's one
      // level controller is the one played.
      engine().destroy(*unplayed);
    }
  }
  LevelController* played =
      Levels.empty() ? nullptr : levelOf(Levels[static_cast<std::size_t>(currentLevel)]);
  // The level is set up once the loop has shown its root and let the other controllers go, and
  // before the player is armed.
  if (played) played->Init();
  SelectWeapon();
}

void GameController::GetObjectivesDetail(platform::Ref<platform::GameObject> level) {
  LevelController* controller = levelOf(level);
  UIController* hud = UIController::instance();
  // The objective needs both a controller to supply the text and a HUD to show it; if either is
  // absent, nothing is shown.
  if (controller && hud) hud->ShowObjectivePanel(controller->LevelObjectiveString);
}

void GameController::SelectWeapon() {
  const int count = static_cast<int>(weaponsUsedinGame.size());
  // A profile that chose no weapon yet (or one past the list) plays with the first.
  if (currentWeaponIndex < 0 || currentWeaponIndex >= count) currentWeaponIndex = 0;
  // haveWeapon is cleared on the whole list before Give, since clearing it afterwards would take
  // the flag from the chosen weapon too.
  for (const auto& weapon : weaponsUsedinGame)
    if (weapon) weapon->haveWeapon = false;
  // An empty list or an unset entry ends here, with the flags cleared and no weapon given.
  if (count == 0 || !weaponsUsedinGame[static_cast<std::size_t>(currentWeaponIndex)]) return;
  platform::kit::KitWeapon& chosen = *weaponsUsedinGame[static_cast<std::size_t>(currentWeaponIndex)];
  chosen.Give();
  if (playerWeaponComponent) playerWeaponComponent->SelectWeapon(chosen.weaponNumber);
}

void GameController::SetLevelComplete() {
  // The level's signal and the kit's last wave can both report the same win; without this check
  // the reward would be paid and the panel scheduled twice.
  if (ended()) return;
  won_ = true;
  LevelController* level = LevelController::instance();
  if (level) level->isLevelCompleted = true;
  // From here currentLevel holds the profile's number, counted from 1, and no longer the index
  // that Init left in it.
  currentLevel = profileInt(GameConfiguration::SelectedLevelKey);
  currentCompleteLevel = profileInt(GameConfiguration::CompletedLevelsKey);
  // Progress moves only when the level is at or past the recorded one. Level 3 with 3 recorded
  // stores 4, while replaying level 2 with 4 recorded changes nothing.
  if (currentLevel >= currentCompleteLevel) {
    if (currentLevel == 0 && isFirstLevelPlayedFirstTime == 0)
      GameConfiguration::SetIntegerKeyValue(GameConfiguration::isPlayedFirstTimeKey, 1);
    GameConfiguration::SetIntegerKeyValue(GameConfiguration::CompletedLevelsKey,
                                          counts::add(currentLevel, 1));
  }
  // For example, a level reward of 200 with 3 headshots and 5 kills pays 200 + 3 + 50 + 50 = 303.
  // A missing level controller counts as a level reward of 0.
  reward = (level ? level->levelCompletionReward : 0) + headshotCount + kKillCoins * enemyKilled +
           kCompletionBonus;
  GameConfiguration::addTotalCash(reward);
  // The panel is called by name after three seconds, so the string has to follow any renaming of
  // the method.
  invoke("ShowLevelCompletePanel", kCompletePanelSeconds);
}

void GameController::ShowLevelCompletePanel() {
  if (UIController* hud = UIController::instance()) hud->ShowLevelCompletePanel();
}

void GameController::ShowLevelFailedPanel() {
  if (ended()) return;
  // A loss shows its panel at once and pays nothing; the flag also stops a win signalled
  // afterwards.
  lost_ = true;
  if (UIController* hud = UIController::instance()) hud->ShowLevelFailedPanel();
}
