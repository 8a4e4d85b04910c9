/*
 * Runs a level from its first spawn to its result: it places the player and a team-mate, spawns
 * enemies up to a kill target, counts the clock down and pays the coins earned. Spawning and
 * counting are driven by kit events, each departed enemy possibly bringing a replacement. The
 * clock and enemy fire wait until the intro is over and the objectives are accepted. An ending
 * goes through two flags: cleared_ is set when no enemy is left and shuts out a loss, ended_ is
 * set when the outcome is sent out and lets that happen once.
 */
#include "gameplay/level/MyNPCWaveManager.h"

#include <cmath>
#include <cstdio>

#include "gameplay/SceneInstance.h"
#include "gameplay/level/CutSceneScript.h"
#include "gameplay/level/EnemyCounter.h"
#include "gameplay/player/PlayerPlacement.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kit/KitNpc.h"
#include "platform/kit/ShooterKit.h"
#include "platform/log/DebugLog.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "profile/Counts.h"
#include "profile/GameConfiguration.h"
#include "profile/PlayMode.h"
#include "profile/ProfileKeys.h"
#include "sdk/Guarded.h"

using platform::GameObject;
using platform::kit::KitNpc;
using platform::kit::ShooterKit;

platform::Ref<MyNPCWaveManager> MyNPCWaveManager::instance_;

namespace {

// Rounds to the nearest whole number and pads to two digits: 4.6 gives "05".
std::string twoDigits(float value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", static_cast<int>(std::lround(value)));
  return text;
}

using guarded::setText;

}  // namespace

void MyNPCWaveManager::reflect(platform::TypeBuilder<MyNPCWaveManager>& type) {
  type.field("environments", &MyNPCWaveManager::environments)
      .field("_testenv", &MyNPCWaveManager::_testenv)
      .field("_envno", &MyNPCWaveManager::_envno)
      .field("_testlvl", &MyNPCWaveManager::_testlvl)
      .field("_levlno", &MyNPCWaveManager::_levlno)
      .field("fps_Player", &MyNPCWaveManager::fps_Player)
      .field("playerCameraSmoothMouseLook", &MyNPCWaveManager::playerCameraSmoothMouseLook)
      .field("npCRegistry", &MyNPCWaveManager::npCRegistry)
      .field("env_Enem_Player_SP_Array", &MyNPCWaveManager::env_Enem_Player_SP_Array)
      .field("activeEnvironment_Logic", &MyNPCWaveManager::activeEnvironment_Logic)
      .field("typesOfNPC", &MyNPCWaveManager::typesOfNPC)
      .field("teamMembers", &MyNPCWaveManager::teamMembers)
      .field("currentTeamMemmber", &MyNPCWaveManager::currentTeamMemmber)
      .field("teamMemberSprites", &MyNPCWaveManager::teamMemberSprites)
      .field("companionImage", &MyNPCWaveManager::companionImage)
      .field("companionHealthBar", &MyNPCWaveManager::companionHealthBar)
      .field("time_BTW_NPC_Spawn", &MyNPCWaveManager::time_BTW_NPC_Spawn)
      .field("totalEnemies_To_Be_Killed", &MyNPCWaveManager::totalEnemies_To_Be_Killed)
      .field("totalEnemies_Spawned", &MyNPCWaveManager::totalEnemies_Spawned)
      .field("player_SpawnPoint_Number", &MyNPCWaveManager::player_SpawnPoint_Number)
      .field("t", &MyNPCWaveManager::t)
      .field("current_Environment_Number", &MyNPCWaveManager::current_Environment_Number)
      .field("current_Level_Number", &MyNPCWaveManager::current_Level_Number)
      .field("tempCounter", &MyNPCWaveManager::tempCounter)
      .field("TotalCash", &MyNPCWaveManager::TotalCash)
      .field("HeadShot", &MyNPCWaveManager::HeadShot)
      .field("Timeremain", &MyNPCWaveManager::Timeremain)
      .field("totalEnemykilled", &MyNPCWaveManager::totalEnemykilled)
      .field("NoofCollectcoinpack", &MyNPCWaveManager::NoofCollectcoinpack)
      .field("Coincollected", &MyNPCWaveManager::Coincollected)
      .field("Coinheadshot", &MyNPCWaveManager::Coinheadshot)
      .field("Cointime", &MyNPCWaveManager::Cointime)
      .field("Coinenemykilled", &MyNPCWaveManager::Coinenemykilled)
      .field("CoinsCollected", &MyNPCWaveManager::CoinsCollected)
      .field("currentCash", &MyNPCWaveManager::currentCash)
      .field("totalcash", &MyNPCWaveManager::totalcash)
      .field("fullTotalCash", &MyNPCWaveManager::fullTotalCash)
      .field("min", &MyNPCWaveManager::min)
      .field("sec", &MyNPCWaveManager::sec)
      .field("secd", &MyNPCWaveManager::secd)
      .field("useTime", &MyNPCWaveManager::useTime)
      .field("gameplayTimeText", &MyNPCWaveManager::gameplayTimeText)
      .operation("Check_If_Enemy_Killed", &MyNPCWaveManager::Check_If_Enemy_Killed)
      .operation("Check_If_All_Enemies_Dead", &MyNPCWaveManager::Check_If_All_Enemies_Dead)
      .operation("SpwanTeamMember", &MyNPCWaveManager::SpwanTeamMember)
      .operation("TimeCounterStart", &MyNPCWaveManager::TimeCounterStart)
      .operation("SetGameCompleteTexts", &MyNPCWaveManager::SetGameCompleteTexts)
      .operation("GameFailrComplete", &MyNPCWaveManager::GameFailrComplete)
      .operation("DoubleCash", &MyNPCWaveManager::DoubleCash)
      .operation("AddMoreCoins", &MyNPCWaveManager::AddMoreCoins);
}

MyNPCWaveManager* MyNPCWaveManager::instance() {
  return instance_.live();
}

// The order matters: Initialization chooses the environment and the kill target,
// PlayerInitialization takes the player's point, and the start group is spawned from what remains.
// Without an environment the method stops before anything is placed or spawned.
void MyNPCWaveManager::start() {
  if (!claimSceneInstance(instance_, *this)) return;
  CutSceneScript::introEnded.connect(*this, [this] { introOver(); });
  EnemyCounter::completionDue.connect(*this, [this] { levelWon(); });
  platform::Ref<MyNPCWaveManager> self = std::static_pointer_cast<MyNPCWaveManager>(shared_from_this());
  // The kit's events can outlive this object, so the handler goes through a reference and checks
  // it; the number returned is kept for onDestroy.
  playerDiedSubscription_ = engine().service<ShooterKit>().events().playerDied.subscribe([self](GameObject*) {
    if (MyNPCWaveManager* manager = self.get()) manager->levelLost("health");
  });
  Initialization();
  if (!activeEnvironment_Logic) return;
  // Enemies appear while the intro or the objectives may still be showing, so they hold fire until
  // takeControlWhenReady lets them go.
  engine().service<ShooterKit>().setNpcsHoldFire(true);
  const CutSceneScript* intro = CutSceneScript::instance();
  // A scene with no intro, or one that is not playing, counts as past it; otherwise the wait for
  // introEnded would never finish.
  introOver_ = !intro || !intro->playing();
  // The player's point is drawn first, so no enemy of the start group can be placed on it.
  PlayerInitialization();
  // The start group is capped by the kill target: a group of 5 with a target of 3 spawns 3.
  startRoutine(spawnRoutine(std::min(activeEnvironment_Logic->enemies_PerLevel_AtStart, killTarget())));
  subscribeToKit();
}

void MyNPCWaveManager::Initialization() {
  guarded::playMusic("GamePlayBG", kLevelMusicVolume);
  // The test switches replace the stored environment and level with the numbers set on the
  // component.
  current_Environment_Number =
      _testenv ? _envno
               : GameConfiguration::GetIntegerKeyValue(std::string(ProfileKeys::kSelectedEnvironment), 0);
  current_Level_Number = _testlvl ? _levlno
                                  : GameConfiguration::GetIntegerKeyValue(
                                        ProfileKeys::levelNumKey(current_Environment_Number), 0);
  if (!environments.empty() && environments[0]) environments[0]->setActive(true);
  currentTeamMemmber = GameConfiguration::GetIntegerKeyValue(GameConfiguration::KEY_TEAM_MEMBER, 0);
  // Entry 0 is the one used, whatever environment number was read; that number still picks the
  // stored level and the event name. On failure activeEnvironment_Logic is not assigned here, and
  // start checks it.
  if (env_Enem_Player_SP_Array.empty() || !env_Enem_Player_SP_Array[0]) {
    platform::DebugLog::error(gameObject().scene().name() + ": object '" + gameObject().path() +
                              "': field 'env_Enem_Player_SP_Array' needs one environment");
    return;
  }
  activeEnvironment_Logic = env_Enem_Player_SP_Array[0];
  killTarget_ = activeEnvironment_Logic->killTarget(current_Level_Number);
  // The one start number then tells the group this level starts with, whichever table it came from.
  activeEnvironment_Logic->enemies_PerLevel_AtStart =
      activeEnvironment_Logic->startGroup(current_Level_Number);
  // This copy goes down as enemies leave, while killTarget_ stays as the fixed target.
  totalEnemies_To_Be_Killed = killTarget_;
  if (companionImage && currentTeamMemmber >= 0 &&
      currentTeamMemmber < static_cast<int>(teamMemberSprites.size()))
    companionImage->sprite = teamMemberSprites[static_cast<std::size_t>(currentTeamMemmber)];
  // Both numbers are stored from 0 and reported from 1, so environment 0, level 2 is logged as
  // "Episode-1-level-3-play".
  guarded::logEvent("Episode-" + std::to_string(current_Environment_Number + 1) + "-level-" +
                    std::to_string(current_Level_Number + 1) + "-play");
}

// Draws the player's start point, moves the player there and then brings in the team-mate. With no
// spawn points it logs and leaves t unset here, and no team-mate is spawned.
void MyNPCWaveManager::PlayerInitialization() {
  GameObject* parent = activeEnvironment_Logic->spawnPoints_Parent.get();
  if (!parent || parent->children().empty()) {
    platform::DebugLog::error(gameObject().scene().name() + ": object '" + gameObject().path() +
                              "': field 'spawnPoints_Parent' has no spawn points");
    return;
  }
  const int count = static_cast<int>(parent->children().size());
  player_SpawnPoint_Number = engine().random().range(0, count);
  GameObject* point = parent->children()[static_cast<std::size_t>(player_SpawnPoint_Number)].get();
  t = platform::Ref<GameObject>(point->shared_from_this());
  // Taking the point out of the parent removes it from the children that enemySpawnPlace chooses
  // from. The reference in t is taken first, so the point stays reachable for placing the
  // team-mate.
  point->setParent(nullptr, true);
  if (fps_Player) placePlayer(*fps_Player, point->transform().position());
  if (playerCameraSmoothMouseLook) {
    const glm::vec3 angles = point->transform().eulerAngles();
    // Pitch and yaw come from the point; roll is set to zero so the view starts level.
    playerCameraSmoothMouseLook->baseRotation = {angles.x, angles.y, 0.0f};
  }
  // Has to follow the assignment of t, since SpwanTeamMember refuses to run without it.
  SpwanTeamMember(kCompanionFaction);
}

// The enemies a routine is still to spawn count as due, so a death meanwhile never brings one more
// than the kill target.
platform::Routine MyNPCWaveManager::spawnRoutine(int count) {
  // The whole group is announced before the first one appears. With a target of 10 and a group of
  // 4, a death after the first spawn sees 1 spawned + 3 due = 4, so a replacement is allowed; with
  // a target of 4 it is not.
  enemiesDue_ += count;
  for (int i = 0; i < count; ++i) {
    // An enemy moves from due to spawned in one step, with no wait in between, so the sum of the
    // two stays right for Check_If_Enemy_Killed.
    --enemiesDue_;
    spawnEnemy();
    co_await platform::WaitSeconds(time_BTW_NPC_Spawn);
  }
}

// Picks a random template and a place away from the player, then gives the new enemy its
// behaviour. If templates or points are missing it logs and returns without raising
// totalEnemies_Spawned.
void MyNPCWaveManager::spawnEnemy() {
  GameObject* parent = activeEnvironment_Logic ? activeEnvironment_Logic->spawnPoints_Parent.get() : nullptr;
  if (typesOfNPC.empty() || !parent || parent->children().empty()) {
    platform::DebugLog::error(gameObject().scene().name() + ": object '" + gameObject().path() +
                              "': no enemy templates or spawn points to spawn from");
    return;
  }
  const int kind = engine().random().range(0, static_cast<int>(typesOfNPC.size()));
  const glm::vec3 where = enemySpawnPlace(*parent);
  GameObject* enemy = engine().instantiate(typesOfNPC[static_cast<std::size_t>(kind)]);
  if (enemy) {
    if (KitNpc* npc = enemy->getComponent<KitNpc>())
      npc->placeAt(where);
    else
      enemy->transform().setPosition(where);
    giveBehaviour(*enemy);
  }
  ++totalEnemies_Spawned;
}

// A point other than the remembered player index and clear of the player by kSafeSpawnDistance; when
// every point is too near, the farthest one (with one point left the draw could never differ).
glm::vec3 MyNPCWaveManager::enemySpawnPlace(const GameObject& parent) {
  // With no player set, distances are measured from the world origin.
  const glm::vec3 player = fps_Player ? fps_Player->transform().position() : glm::vec3(0.0f);
  const auto& points = parent.children();
  std::vector<glm::vec3> clear;
  glm::vec3 farthest = points.front()->transform().position();
  for (std::size_t i = 0; i < points.size(); ++i) {
    const glm::vec3 place = points[i]->transform().position();
    const float distance = glm::distance(place, player);
    // The farthest point is tracked over all points, including those the next test rejects, so
    // there is an answer even when the clear list stays empty.
    if (distance > glm::distance(farthest, player)) farthest = place;
    if (static_cast<int>(i) != player_SpawnPoint_Number && distance >= kSafeSpawnDistance)
      clear.push_back(place);
  }
  if (clear.empty()) return farthest;
  return clear[static_cast<std::size_t>(engine().random().range(0, static_cast<int>(clear.size())))];
}

// Answers null for a missing environment, a missing parent or a child number out of range; callers
// turn that into an empty waypoint reference.
GameObject* MyNPCWaveManager::patrolGroup(int child) const {
  GameObject* parent =
      activeEnvironment_Logic ? activeEnvironment_Logic->enemyPatrolPointsParent.get() : nullptr;
  if (!parent || child < 0 || child >= static_cast<int>(parent->children().size())) return nullptr;
  return parent->children()[static_cast<std::size_t>(child)].get();
}

// Hands out the three behaviours in turn: starting from 0, the first enemy hunts, the second
// stands watch, the third patrols, and the fourth hunts again. An object without a KitNpc is left
// alone and does not use up a turn.
void MyNPCWaveManager::giveBehaviour(GameObject& enemy) {
  KitNpc* npc = enemy.getComponent<KitNpc>();
  if (!npc) return;
  GameObject* group = patrolGroup(1);
  npc->hunt = tempCounter == 0;
  npc->standWatch = tempCounter == 1;
  npc->patrol = tempCounter == 2;
  // Patrolling enemies draw any of the groups, while the other two kinds keep group 1, the
  // parent's second child.
  if (tempCounter == 2) {
    GameObject* parent = activeEnvironment_Logic->enemyPatrolPointsParent.get();
    const int groups = parent ? static_cast<int>(parent->children().size()) : 0;
    if (groups > 0) group = patrolGroup(engine().random().range(0, groups));
  }
  npc->waypointGroup =
      group ? platform::Ref<GameObject>(group->shared_from_this()) : platform::Ref<GameObject>();
  tempCounter = tempCounter == 2 ? 0 : tempCounter + 1;
}

// Used both at the start and for a respawn, each time placing the team-mate by the player's start
// point in t, not by where the player is now. The chosen number must lie within teamMembers,
// otherwise nothing is spawned.
void MyNPCWaveManager::SpwanTeamMember(int setFaction) {
  if (currentTeamMemmber < 0 || currentTeamMemmber >= static_cast<int>(teamMembers.size()) || !t) {
    platform::DebugLog::error(gameObject().scene().name() + ": object '" + gameObject().path() +
                              "': field 'teamMembers' has no team-mate " +
                              std::to_string(currentTeamMemmber));
    return;
  }
  GameObject* mate = engine().instantiate(teamMembers[static_cast<std::size_t>(currentTeamMemmber)]);
  if (!mate) return;
  // The bar takes a fill from 0 to 1, so hit points of 1 or more show as full.
  if (auto* damage = mate->getComponent<platform::kit::KitNpcDamage>(); damage && companionHealthBar)
    companionHealthBar->fillAmount = std::clamp(damage->hitPoints, 0.0f, 1.0f);
  KitNpc* npc = mate->getComponent<KitNpc>();
  if (!npc) return;
  npc->hunt = false;
  npc->patrol = true;
  npc->faction = setFaction;
  GameObject* group = patrolGroup(1);
  npc->waypointGroup =
      group ? platform::Ref<GameObject>(group->shared_from_this()) : platform::Ref<GameObject>();
  // Beside the player's point and a little ahead, not on it (inside the player's body it would be
  // pushed out at random) nor straight ahead, where it would fill the player's view at the start.
  const platform::Transform& point = t->transform();
  // One part right and half a part forward has length about 1.118; normalized it is about 0.89
  // right and 0.45 forward, so the distance is exactly kCompanionSpacing.
  const glm::vec3 beside = glm::normalize(point.right() + point.forward() * 0.5f);
  npc->placeAt(point.position() + beside * kCompanionSpacing);
}

// Stores the three subscriptions in the order leftRegistry, died, hit. onDestroy takes them back
// by position, so a change of order here must be made there too.
void MyNPCWaveManager::subscribeToKit() {
  platform::kit::KitEvents& events = engine().service<ShooterKit>().events();
  platform::Ref<MyNPCWaveManager> self = std::static_pointer_cast<MyNPCWaveManager>(shared_from_this());
  subscriptions_.push_back(events.leftRegistry.subscribe([self](GameObject* npc) {
    if (MyNPCWaveManager* manager = self.get(); manager && npc) manager->onEnemyLeft(*npc);
  }));
  subscriptions_.push_back(events.died.subscribe([self](const platform::kit::KitDeath& death) {
    if (MyNPCWaveManager* manager = self.get(); manager && death.agent)
      manager->onNpcDied(*death.agent, death.faction);
  }));
  subscriptions_.push_back(events.hit.subscribe([self](const platform::kit::KitHit& hit) {
    MyNPCWaveManager* manager = self.get();
    if (!manager || !hit.target) return;
    // Only hits on the team-mate's faction move the health bar.
    if (KitNpc* npc = hit.target->getComponent<KitNpc>(); npc && npc->faction == kCompanionFaction)
      manager->onCompanionHit(hit.hitPointsBefore);
  }));
}

// Only the manager that ran the level (it subscribed) hands the kit back with the NPCs free to fire.
void MyNPCWaveManager::onDestroy() {
  // This subscription is made before start checks the environment, so it can exist when the other
  // three do not and is released on its own. Zero means it was never made.
  if (playerDiedSubscription_ != 0)
    engine().service<ShooterKit>().events().playerDied.unsubscribe(playerDiedSubscription_);
  if (subscriptions_.empty()) return;
  engine().service<ShooterKit>().setNpcsHoldFire(false);
  platform::kit::KitEvents& events = engine().service<ShooterKit>().events();
  events.leftRegistry.unsubscribe(subscriptions_[0]);
  events.died.unsubscribe(subscriptions_[1]);
  events.hit.unsubscribe(subscriptions_[2]);
  subscriptions_.clear();
}

// The kit takes a dead enemy out of the registry and then reports its death, which the enemy's own
// counter (DecreaseEnemyCounter) answers; the all-dead check waits for the delayed pass after both, so
// the level's coins are worked out from the updated counter. A replacement spawned here already
// counts as alive.
void MyNPCWaveManager::onEnemyLeft(GameObject& npc) {
  KitNpc* kitNpc = npc.getComponent<KitNpc>();
  if (!kitNpc || kitNpc->faction == kCompanionFaction) return;
  // Counts every enemy that leaves the registry, dead or not; update shows the number as kills to
  // go.
  --totalEnemies_To_Be_Killed;
  Check_If_Enemy_Killed();
  // The all-dead check is scheduled for a dead enemy, and the pending flag lets several deaths
  // before the check share one call.
  if (kitNpc->damage() && kitNpc->damage()->dead && !allDeadCheckPending_) {
    allDeadCheckPending_ = true;
    // The text is the operation name registered in reflect, so the two must be renamed together.
    invoke("Check_If_All_Enemies_Dead", 0.0);
  }
}

void MyNPCWaveManager::onNpcDied(GameObject& npc, int faction) {
  ShooterKit& kit = engine().service<ShooterKit>();
  // The player's own death also arrives here and is not a kill; playerDied handles it.
  if (kit.player() && &kit.player()->gameObject() == &npc) return;
  if (faction != kCompanionFaction) {
    GameConfiguration::SetKills(1);
    return;
  }
  // Listeners hear true now and false when companionDownRoutine finishes, whether or not a new
  // team-mate came.
  companionDown.emit(true);
  if (companionHealthBar) companionHealthBar->fillAmount = 0.0f;
  startRoutine(companionDownRoutine());
}

platform::Routine MyNPCWaveManager::companionDownRoutine() {
  co_await platform::WaitSeconds(kCompanionRespawnDelay);
  // A new team-mate comes only with more than 1 on the minute counter: at 2:10 left one is
  // spawned, at 1:50 not.
  if (min > 1.0f) {
    SpwanTeamMember(kCompanionFaction);
    platform::DebugLog::info("Faction Number : " + std::to_string(kCompanionFaction));
  }
  companionDown.emit(false);
}

void MyNPCWaveManager::onCompanionHit(float hitPointsBefore) {
  if (!companionHealthBar) return;
  // The bar is full at 200 hit points; a sturdier team-mate would overfill it.
  const float fill = std::min(hitPointsBefore / 100.0f * 0.5f, 1.0f);
  // Small fills are drawn as empty: 100 hit points give 0.5, 40 give 0.2, but 30 give 0.15 and
  // show 0.
  companionHealthBar->fillAmount = fill <= 0.18f ? 0.0f : fill;
}

void MyNPCWaveManager::Check_If_Enemy_Killed() {
  startRoutine(enemyDownRoutine());
  // With a target of 10, 9 spawned and none due, one more is started; with 9 spawned and 1 due,
  // none is.
  if (totalEnemies_Spawned + enemiesDue_ < killTarget()) startRoutine(spawnRoutine(1));
}

platform::Routine MyNPCWaveManager::enemyDownRoutine() {
  co_await platform::WaitSeconds(2.0);
  guarded::playSound("iSR-Enemy_Down");
}

void MyNPCWaveManager::Check_If_All_Enemies_Dead() {
  // Cleared before any return, so a later death can schedule the check again when enemies are
  // still alive now.
  allDeadCheckPending_ = false;
  if (!engine().service<ShooterKit>().enemies().empty()) return;
  if (cleared_ || ended_) return;  // lost meanwhile: no second credit
  // The level is won now: the clock stops and nothing in the delay before completion can lose it.
  cleared_ = true;
  useTime = false;
  // Pays the kill and time coins at once, while the win itself is announced later, when
  // completionDue reaches levelWon. The clock was stopped first, so the time that is paid no
  // longer changes.
  GameConfiguration::addTotalCash(SetGameCompleteTexts());
  if (EnemyCounter* counter = EnemyCounter::instance()) counter->DisbaleFlagIndicator();
}

void MyNPCWaveManager::introOver() {
  introOver_ = true;
  takeControlWhenReady();
}

void MyNPCWaveManager::objectivesAccepted() {
  objectivesAccepted_ = true;
  takeControlWhenReady();
}

// The intro's end and the accepted objectives may come in either order; each calls this, and the
// second one starts the clock and frees the enemies to fire. The cleared_ test keeps a late call
// from restarting the clock of a level already won.
void MyNPCWaveManager::takeControlWhenReady() {
  if (!introOver_ || !objectivesAccepted_ || cleared_) return;
  useTime = true;
  engine().service<ShooterKit>().setNpcsHoldFire(false);
}

void MyNPCWaveManager::update() {
  // Stands before the clock test so that the kills to go are shown while the clock is stopped too.
  if (EnemyCounter* counter = EnemyCounter::instance())
    counter->showKillsToGo(totalEnemies_To_Be_Killed, killTarget());
  if (!useTime) return;
  setText(gameplayTimeText, twoDigits(min) + ":" + twoDigits(sec));
  sec -= static_cast<float>(engine().time().deltaTime());
  secd = static_cast<int>(sec);
  // Borrows a minute when the seconds run below zero: min 2 with sec -0.01 becomes min 1 with sec
  // 60.
  if (sec < 0.0f && min > 0.0f) {
    min -= 1.0f;
    sec = 60.0f;
    return;
  }
  // Reached with no minute left to borrow, so the time is up. Stopping the clock here keeps the
  // loss from being reported again on the next frame.
  if (sec <= 0.0f && min <= 0.0f) {
    useTime = false;
    levelLost("time");
  }
}

// Comes from the enemy counter's completionDue. The coins were already paid in
// Check_If_All_Enemies_Dead, so this just settles the outcome.
void MyNPCWaveManager::levelWon() {
  if (!ended_) decide(true, {});
}

// A cleared level is won however the delay before its completion goes (the clock, the player's death).
void MyNPCWaveManager::levelLost(std::string reason) {
  if (!ended_ && !cleared_) decide(false, std::move(reason));
}

// The single place where an outcome is sent out. ended_ is set first, so a listener that causes
// another win or loss report cannot decide the level twice. A loss is paid before the signal, so
// listeners find the total cash already updated.
void MyNPCWaveManager::decide(bool won, std::string reason) {
  ended_ = true;
  useTime = false;
  if (!won) GameFailrComplete();
  const EnemyCounter* counter = EnemyCounter::instance();
  const int headshots = counter ? counter->HeadSHotCOunter : 0;
  outcomeDecided.emit(LevelOutcome{won, std::move(reason), killsMade(), headshots, CoinsCollected});
}

// The endless counter counts kills up from 0; the campaign's counts the enemies still to kill down.
int MyNPCWaveManager::killsMade() const {
  const EnemyCounter* counter = EnemyCounter::instance();
  const int remaining = counter ? counter->RemainingEnemies : 0;
  // In the campaign a target of 10 with 3 remaining means 7 kills; in endless mode the same
  // counter reading of 3 means 3 kills.
  return readPlayMode() == PlayMode::Endless ? remaining : killTarget() - remaining;
}

// Gathers a snapshot for LevelReward, which works on plain numbers and knows nothing of the scene.
RewardCounters MyNPCWaveManager::counters() const {
  RewardCounters c;
  const EnemyCounter* counter = EnemyCounter::instance();
  c.kills = killsMade();
  c.headshots = counter ? counter->HeadSHotCOunter : 0;
  c.coinPacks = CoinsCollected;
  c.min = min;
  c.sec = sec;
  c.secd = secd;
  c.totalcash = totalcash;
  return c;
}

// Takes back the two fields completeTexts changes; the rest of the snapshot is input.
void MyNPCWaveManager::takeCounters(const RewardCounters& c) {
  secd = c.secd;
  totalcash = c.totalcash;
}

// Works out the reward, fills the result labels and returns the earned coins without paying them;
// the caller does that. Each call adds to totalcash, so it belongs to one ending: the cleared
// level or the lost one, which the cleared_ and ended_ tests keep apart.
int MyNPCWaveManager::SetGameCompleteTexts() {
  RewardCounters c = counters();
  RewardLabels labels;
  const int earned = LevelReward::completeTexts(c, labels);
  takeCounters(c);
  setText(TotalCash, labels.TotalCash);
  setText(HeadShot, labels.HeadShot);
  setText(Timeremain, labels.Timeremain);
  setText(totalEnemykilled, labels.totalEnemykilled);
  setText(NoofCollectcoinpack, labels.NoofCollectcoinpack);
  setText(Coincollected, labels.Coincollected);
  setText(Coinheadshot, labels.Coinheadshot);
  setText(Cointime, labels.Cointime);
  setText(Coinenemykilled, labels.Coinenemykilled);
  return earned;
}

// A lost level still pays for its kills and the seconds left. Coins for packs and headshots appear
// in the displayed total but are not in the amount added here.
void MyNPCWaveManager::GameFailrComplete() {
  currentCash = GameConfiguration::getTotalCash();
  const int earned = SetGameCompleteTexts();
  currentCash = counts::add(GameConfiguration::getTotalCash(), earned);
  GameConfiguration::setTotalCash(currentCash);
}

void MyNPCWaveManager::DoubleCash() {
  fullTotalCash = 2 * LevelReward::displayedTotal(counters());
  setText(TotalCash, std::to_string(fullTotalCash));
  currentCash = GameConfiguration::getTotalCash();
  // The displayed total was earned once already, so only one more share is paid: for 840 the label
  // shows 1680 and 840 is added. fullTotalCash is then reused for the player's whole cash.
  GameConfiguration::setTotalCash(counts::add(currentCash, fullTotalCash / 2));
  fullTotalCash = GameConfiguration::getTotalCash();
  platform::DebugLog::info("After Double Cash :  " + std::to_string(fullTotalCash));
}

// The amount is a percentage, not coins: 20 on a totalcash of 690 gives 120, which is paid and
// raises totalcash to 810. A second call works from the raised number and gives 20 × 8 = 160.
void MyNPCWaveManager::AddMoreCoins(int amount) {
  const int bonus = LevelReward::moreCoinsBonus(amount, totalcash);
  totalcash += bonus;
  setText(TotalCash, std::to_string(LevelReward::displayedTotal(counters())));
  currentCash = GameConfiguration::getTotalCash();
  GameConfiguration::setTotalCash(counts::add(currentCash, bonus));
}
