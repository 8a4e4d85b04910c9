#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Signal.h"

class UIController;

/// How a template level is won.
enum class LevelType { SimpleMode = 0, WaveMode = 1, DestinationMode = 2 };

template <>
struct platform::EnumNames<LevelType> {
  static constexpr bool kDefined = true;
  static constexpr std::array<std::pair<std::string_view, LevelType>, 3> kMembers{{
      {"SimpleMode", LevelType::SimpleMode},
      {"WaveMode", LevelType::WaveMode},
      {"DestinationMode", LevelType::DestinationMode},
  }};
};

/// One level of the template scene: its data (type, start, objective, enemies, reward, time, cut
/// scene) and its count of living enemies, told by the kit each time an enemy leaves the registry.
/// The level clock runs on the physics steps while the player has the controls.
class LevelController : public platform::Component {
  SF_COMPONENT(LevelController)

 public:
  /// The time at or under which the clock has run out.
  static constexpr float kTimeOut = 0.5f;

  LevelType levelType = LevelType::SimpleMode;
  platform::Ref<platform::GameObject> InitialPlayerPos;
  std::string LevelObjectiveString;
  int totalNumOfEnemies = 0;
  std::vector<platform::Ref<platform::GameObject>> enemies;
  int levelCompletionReward = 0;
  float timeForTHisLevel = 0.0f;
  bool isLevelCompleted = false;
  platform::Ref<platform::GameObject> WaveManagerObj;
  platform::Ref<platform::GameObject> DestinationPoint;
  bool hasCutScene = false;
  platform::Ref<platform::GameObject> cutSceneObj;

  // What happens in the level played; the template game, above it, listens.
  /// Raised by Init with the level being set up: the game puts its player at the level's start.
  static inline platform::Signal<LevelController&> settingUp;
  /// Raised for each of the level's enemies that dies, before the count goes down.
  static inline platform::Signal<> enemyDied;
  /// Raised when a simple level's last enemy dies: the level is won.
  static inline platform::Signal<> completed;
  /// Raised at each physics step once the clock has run out: the level is lost.
  static inline platform::Signal<> timedOut;

  static void reflect(platform::TypeBuilder<LevelController>& type);

  /// The level controller created last (the shown level's: the others' objects start inactive).
  static LevelController* instance();

  void awake() override;
  void fixedUpdate() override;
  void onDestroy() override;

  void Init();
  void UpdateEnemyCount();
  void UpdateTimeForThisLevel();

  /// "m:s" of the clock, each part rounded and at least two digits.
  static std::string clockText(float seconds);

 private:
  bool clockRunning() const;
  void begin(UIController& hud);

  static platform::Ref<LevelController> instance_;
  int leftSubscription_ = 0;
  bool timeLimited_ = false;
};
