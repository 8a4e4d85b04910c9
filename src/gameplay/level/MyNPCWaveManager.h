#pragma once

#include <string>
#include <vector>

#include "gameplay/level/EnvironmentLogic.h"
#include "gameplay/level/Factions.h"
#include "gameplay/level/LevelOutcome.h"
#include "gameplay/level/LevelReward.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Signal.h"
#include "platform/kit/KitLookController.h"
#include "platform/kit/KitNpcRegistry.h"
#include "platform/ui/Widgets.h"

/// Runs a chapter's fight: places the player and the team-mate, keeps the start group on the field and
/// replaces each fallen enemy until the level's kill target has been spawned, counts down the enemies
/// still to kill, runs the level clock, settles the level's coins and decides how the level ends. It
/// hears the kit through its events: an enemy leaving the registry, an NPC's death, a companion's hit,
/// the player's death.
class MyNPCWaveManager : public platform::Component {
  SF_COMPONENT(MyNPCWaveManager)

 public:
  static constexpr float kCompanionRespawnDelay = 2.95f;
  static constexpr int kCompanionFaction = factions::kCompanion;
  static constexpr float kLevelMusicVolume = 0.2f;
  /// m an enemy starts away from the player at least, while a spawn point that far is left.
  static constexpr float kSafeSpawnDistance = 10.0f;
  /// m the companion starts ahead of the player's point: clear of the player's body.
  static constexpr float kCompanionSpacing = 1.5f;

  std::vector<platform::Ref<platform::GameObject>> environments;
  bool _testenv = false;
  int _envno = 0;
  bool _testlvl = false;
  int _levlno = 0;
  platform::Ref<platform::GameObject> fps_Player;
  platform::Ref<platform::kit::KitLookController> playerCameraSmoothMouseLook;
  platform::Ref<platform::kit::KitNpcRegistry> npCRegistry;
  std::vector<platform::Ref<EnvironmentLogic>> env_Enem_Player_SP_Array;
  platform::Ref<EnvironmentLogic> activeEnvironment_Logic;
  std::vector<std::string> typesOfNPC;   ///< enemy template (prefab) names
  std::vector<std::string> teamMembers;  ///< team-mate templates, indexed like "TeamMember"
  int currentTeamMemmber = 0;
  std::vector<platform::Sprite> teamMemberSprites;
  platform::Ref<platform::Image> companionImage;
  platform::Ref<platform::Image> companionHealthBar;
  float time_BTW_NPC_Spawn = 1.0f;
  int totalEnemies_To_Be_Killed = 0;
  int totalEnemies_Spawned = 0;
  int player_SpawnPoint_Number = 0;
  platform::Ref<platform::GameObject> t;
  int current_Environment_Number = 0;
  int current_Level_Number = 0;
  int tempCounter = 0;
  platform::Ref<platform::Text> TotalCash, HeadShot, Timeremain, totalEnemykilled, NoofCollectcoinpack;
  platform::Ref<platform::Text> Coincollected, Coinheadshot, Cointime, Coinenemykilled;
  int CoinsCollected = 0;
  int currentCash = 0;
  int totalcash = 0;
  int fullTotalCash = 0;
  float min = 8.0f;
  float sec = 40.0f;
  int secd = 0;
  bool useTime = false;
  platform::Ref<platform::Text> gameplayTimeText;
  static void reflect(platform::TypeBuilder<MyNPCWaveManager>& type);

  static MyNPCWaveManager* instance();

  /// The level has ended, won or lost: raised once per level, after the coins of a loss are settled.
  static inline platform::Signal<const LevelOutcome&> outcomeDecided;
  /// The team-mate fell (true) or its respawn delay is over (false).
  static inline platform::Signal<bool> companionDown;

  void start() override;
  void update() override;
  void onDestroy() override;

  void Check_If_Enemy_Killed();
  void Check_If_All_Enemies_Dead();
  void SpwanTeamMember(int setFaction);
  void TimeCounterStart() { useTime = true; }
  /// The player has control once the intro has played and the objectives are accepted: then the clock
  /// runs and the enemies may fire (they hold fire from the level's start until then).
  void introOver();
  void objectivesAccepted();
  /// The last enemy is dead: the level is won, whatever happens before its completion.
  bool cleared() const { return cleared_; }
  /// The level ends won, unless it has ended already.
  void levelWon();
  /// The level ends lost for `reason`, unless it has ended already or is cleared.
  void levelLost(std::string reason);
  /// A coin pack was picked up.
  void countCoinPack() { ++CoinsCollected; }
  int SetGameCompleteTexts();
  void GameFailrComplete();
  void DoubleCash();
  void AddMoreCoins(int amount);

  /// The kill target of the level played (0 when the data lacks it, with one error at start).
  int killTarget() const { return killTarget_; }
  /// The enemies killed in this level so far.
  int killsMade() const;

 private:
  void Initialization();
  void PlayerInitialization();
  void subscribeToKit();
  platform::Routine spawnRoutine(int count);
  platform::Routine enemyDownRoutine();
  platform::Routine companionDownRoutine();
  void spawnEnemy();
  glm::vec3 enemySpawnPlace(const platform::GameObject& parent);
  void takeControlWhenReady();
  void giveBehaviour(platform::GameObject& enemy);
  platform::GameObject* patrolGroup(int child) const;
  void onEnemyLeft(platform::GameObject& npc);
  void onNpcDied(platform::GameObject& npc, int faction);
  void onCompanionHit(float hitPointsBefore);
  void decide(bool won, std::string reason);
  RewardCounters counters() const;
  void takeCounters(const RewardCounters& counters);

  static platform::Ref<MyNPCWaveManager> instance_;
  std::vector<int> subscriptions_;
  int killTarget_ = 0;
  bool allDeadCheckPending_ = false;  ///< one check however many enemies fall in one step
  int enemiesDue_ = 0;                ///< enemies the spawning routines are still to create
  bool cleared_ = false;
  bool ended_ = false;
  int playerDiedSubscription_ = 0;
  bool introOver_ = false;
  bool objectivesAccepted_ = false;
};
