/*
 * Runs one level from its objective panel to its end: it prepares the HUD, counts enemy deaths and
 * runs down the clock. Several controllers may be alive and subscribed, but event handlers and the
 * clock act only for the one in the shared slot, which awake and Init fill. Results leave as
 * signals: completed when a SimpleMode level has no enemies left, timedOut when the clock runs
 * out.
 */
#include "gameplay/level/LevelController.h"

#include <cmath>
#include <cstdio>

#include "gameplay/player/UIController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kit/KitNpcDamage.h"
#include "platform/kit/ShooterKit.h"
#include "platform/log/DebugLog.h"
#include "platform/time/Time.h"
#include "sdk/Guarded.h"

platform::Ref<LevelController> LevelController::instance_;

void LevelController::reflect(platform::TypeBuilder<LevelController>& type) {
  type.field("levelType", &LevelController::levelType)
      .field("InitialPlayerPos", &LevelController::InitialPlayerPos)
      .field("LevelObjectiveString", &LevelController::LevelObjectiveString)
      .field("totalNumOfEnemies", &LevelController::totalNumOfEnemies)
      .field("enemies", &LevelController::enemies)
      .field("levelCompletionReward", &LevelController::levelCompletionReward)
      .field("timeForTHisLevel", &LevelController::timeForTHisLevel)
      .field("isLevelCompleted", &LevelController::isLevelCompleted)
      .field("WaveManagerObj", &LevelController::WaveManagerObj)
      .field("DestinationPoint", &LevelController::DestinationPoint)
      .field("hasCutScene", &LevelController::hasCutScene)
      .field("cutSceneObj", &LevelController::cutSceneObj)
      .operation("Init", &LevelController::Init)
      .operation("UpdateEnemyCount", &LevelController::UpdateEnemyCount)
      .operation("UpdateTimeForThisLevel", &LevelController::UpdateTimeForThisLevel);
}

LevelController* LevelController::instance() {
  return instance_.live();
}

void LevelController::awake() {
  // Filled here so that instance() already answers before Init has chosen the level to be played.
  instance_ = std::static_pointer_cast<LevelController>(shared_from_this());
  platform::Ref<LevelController> self = instance_;
  leftSubscription_ = engine().service<platform::kit::ShooterKit>().events().leftRegistry.subscribe(
      [self](platform::GameObject* npc) {
        // Only deaths count: an enemy also leaves when it is deactivated, as at a scene's unload.
        const auto* hurt = npc ? npc->getComponent<platform::kit::KitNpcDamage>() : nullptr;
        LevelController* level = self.get();
        // Every controller hears every departure, so without the instance() test one death would
        // be counted by each of them.
        if (level && level == instance() && hurt && hurt->dead) level->UpdateEnemyCount();
      });
  UIController::objectiveAccepted.connect(*this, [this](UIController& hud) {
    if (this == instance()) begin(hud);
  });
  UIController::cutSceneOver.connect(*this, [this] {
    // Only the cut scene object is hidden here; the signal itself comes from the HUD.
    if (this == instance() && hasCutScene) guarded::setActive(cutSceneObj, false);
  });
}

// The objective's OK: a level with a cut scene plays it first, and the HUD's fade ends it.
void LevelController::begin(UIController& hud) {
  if (hasCutScene) {
    guarded::setActive(cutSceneObj, true);
    // The HUD calls its own method by name after the delay. The return leaves the wave manager and
    // the controls untouched while the cut scene plays.
    hud.invoke("StartHidingScene", UIController::kCutSceneSeconds);
    return;
  }
  if (levelType == LevelType::WaveMode) guarded::setActive(WaveManagerObj, true);
  hud.ShowPlayerCOntrols(true);
}

void LevelController::onDestroy() {
  if (leftSubscription_ != 0)
    engine().service<platform::kit::ShooterKit>().events().leftRegistry.unsubscribe(leftSubscription_);
}

// The level being set up is the level played, whichever controller was created last.
void LevelController::Init() {
  instance_ = std::static_pointer_cast<LevelController>(shared_from_this());
  // The enemy list replaces any number authored in totalNumOfEnemies.
  totalNumOfEnemies = static_cast<int>(enemies.size());
  // A level authored without time has no limit: only a positive time counts down.
  timeLimited_ = timeForTHisLevel > 0.0f;
  // Raised before the HUD is looked up, so listeners hear it even without one, and after the count
  // and the time limit are set, so they can read both.
  settingUp.emit(*this);
  UIController* hud = UIController::instance();
  if (!hud) return;
  // The enemy count is hidden in WaveMode.
  hud->SHowEnemyCountObj(levelType != LevelType::WaveMode);
  hud->EnemyCountUpdate(totalNumOfEnemies);
  guarded::setActive(hud->TimePanel, timeLimited_);
  if (timeLimited_) guarded::setText(hud->timeTxt, clockText(timeForTHisLevel));
}

void LevelController::UpdateEnemyCount() {
  // Raised before the count drops: with 3 enemies left, a listener that reads totalNumOfEnemies
  // still sees 3.
  enemyDied.emit();
  --totalNumOfEnemies;
  if (UIController* hud = UIController::instance()) hud->EnemyCountUpdate(totalNumOfEnemies);
  platform::DebugLog::info("Total Enemies :  " + std::to_string(totalNumOfEnemies));
  if (totalNumOfEnemies > 0) return;
  switch (levelType) {
    // Clearing the enemies does not finish this type; it only makes the destination appear.
    case LevelType::DestinationMode: guarded::setActive(DestinationPoint, true); break;
    case LevelType::SimpleMode:
      platform::DebugLog::info("Level Complete");
      completed.emit();
      break;
    case LevelType::WaveMode: break;  // the wave spawner's last wave completes it
  }
}

void LevelController::UpdateTimeForThisLevel() {
  // One call takes off one fixed step, so at 0.02 seconds a step 60 becomes 59.98. A call that
  // finds the time at or below kTimeOut raises timedOut and subtracts nothing.
  if (timeForTHisLevel > kTimeOut) {
    timeForTHisLevel -= static_cast<float>(engine().time().fixedDeltaTime());
    UIController* hud = UIController::instance();
    if (hud) guarded::setText(hud->timeTxt, clockText(timeForTHisLevel));
    return;
  }
  timedOut.emit();
}

// The clock counts while the player has the controls: not behind the objective panel or a cut scene,
// and not once the level is won.
void LevelController::fixedUpdate() {
  // An untimed level must stop here: its time is already 0 or less, and UpdateTimeForThisLevel
  // could take that for a clock that has run out.
  if (this != instance() || !timeLimited_ || isLevelCompleted) return;
  if (clockRunning()) UpdateTimeForThisLevel();
}

bool LevelController::clockRunning() const {
  const UIController* hud = UIController::instance();
  // Without a HUD or its controls object the clock stands still. The whole hierarchy is asked, so
  // hiding a parent of the controls stops it too.
  return hud && hud->playerControlsObj && hud->playerControlsObj->activeInHierarchy();
}

std::string LevelController::clockText(float seconds) {
  // Minutes are rounded down and the remainder gives the seconds: 125 seconds is 2 minutes and 5,
  // shown as "02:05". Two digits are only the least width, so 6000 seconds gives "100:00".
  const long minutes = std::lround(std::floor(seconds / 60.0f));
  const long rest = std::lround(std::fmod(seconds, 60.0f));
  char text[32];
  std::snprintf(text, sizeof text, "%02ld:%02ld", minutes, rest);
  return text;
}
