/*
 * Builds the scenes and prefabs through the engine and gathers a message for each rule their data
 * breaks. checkShippedData() fills one list in turn from the weapon table, the scene looks, the
 * scenes and the prefabs. Within a scene, checkScene() passes each object to checkObject(), which
 * picks the checks by the components it finds. They report through a Faults bound to that scene's
 * name and carry on after a fault, so one run can show many.
 */
#include "content/DataCheck.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "gameplay/level/EnvironmentLogic.h"
#include "gameplay/level/LevelController.h"
#include "gameplay/level/MyNPCWaveManager.h"
#include "gameplay/player/GameStat.h"
#include "platform/assets/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kit/KitBoxSolid.h"
#include "platform/kit/KitNpc.h"
#include "platform/kit/KitPlayer.h"
#include "platform/kit/KitTrigger.h"
#include "platform/kit/ShooterKit.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoader.h"

namespace content {

namespace {

// Per level: beyond these a level cannot be played on a phone (or, for counts, would spawn without end).
constexpr int kMostLevels = 100;
// Shared by the starting groups, the kill targets and totalNumOfEnemies, so changing it moves all
// of those limits.
constexpr int kMostEnemies = 500;
constexpr int kMostEnemyTypes = 16;
constexpr int kMostReward = 1'000'000;
// This is 86400 seconds; the message in checkLevelNumbers() spells that number out and has to
// change with it.
constexpr float kLongestLevelSeconds = 24 * 3600;

// Puts the file or scene name before each message and appends it to the caller's list. It keeps a
// reference to that list, so the list must outlive it.
class Faults {
 public:
  Faults(std::string file, std::vector<std::string>& out) : file_(std::move(file)), out_(out) {}

  void add(const platform::GameObject& object, const std::string& what) {
    out_.push_back(file_ + ": object '" + object.path() + "': " + what);
  }
  void add(const std::string& what) { out_.push_back(file_ + ": " + what); }
  // The message is put together by the caller even when the rule holds, as it is an ordinary
  // argument.
  void require(bool holds, const platform::GameObject& object, const std::string& what) {
    if (!holds) add(object, what);
  }

 private:
  std::string file_;
  std::vector<std::string>& out_;
};

std::string inRange(const char* field, long long least, long long most) {
  return std::string(field) + " must be " + std::to_string(least) + " to " + std::to_string(most);
}

// Both ends are allowed: 1 and 100 pass for a range of 1 to 100, 0 and 101 do not.
bool within(int value, int least, int most) {
  return value >= least && value <= most;
}

void checkEnvironment(const EnvironmentLogic& logic, const platform::GameObject& object, Faults& faults) {
  faults.require(within(logic.total_Levels, 1, kMostLevels), object, inRange("total_Levels", 1, kMostLevels));
  faults.require(within(logic.enemies_PerLevel_AtStart, 0, kMostEnemies), object,
                 inRange("enemies_PerLevel_AtStart", 0, kMostEnemies));
  // A negative level count becomes 0 here. Cast directly, -1 would turn into a huge size and add
  // false complaints about list lengths to the fault already reported above.
  const auto levels = static_cast<std::size_t>(std::max(logic.total_Levels, 0));
  // Extra entries are accepted: for 5 levels a list of 4 is a fault, a list of 6 is not.
  faults.require(logic.enemies_ToBe_Killed_PerLevel.size() >= levels, object,
                 "enemies_ToBe_Killed_PerLevel needs one entry per level");
  // Every entry is checked, those past the level count included. A kill target must be at least 1,
  // while a starting group further down may be 0.
  for (const int target : logic.enemies_ToBe_Killed_PerLevel)
    faults.require(within(target, 1, kMostEnemies), object,
                   inRange("every enemies_ToBe_Killed_PerLevel", 1, kMostEnemies));
  // An empty list is allowed here, unlike the kill targets, which need their entries as soon as
  // there is a level.
  faults.require(logic.enemies_AtStart_PerLevel.empty() || logic.enemies_AtStart_PerLevel.size() >= levels,
                 object, "enemies_AtStart_PerLevel, when given, needs one entry per level");
  for (const int group : logic.enemies_AtStart_PerLevel)
    faults.require(within(group, 0, kMostEnemies), object,
                   inRange("every enemies_AtStart_PerLevel", 0, kMostEnemies));
}

// The enemy templates must resolve, and be enemies: one of the player's faction would never be fought.
void checkEnemyTypes(const MyNPCWaveManager& waves, const platform::GameObject& object,
                     platform::Scene& scene, Faults& faults) {
  platform::Engine& engine = object.engine();
  faults.require(within(static_cast<int>(waves.typesOfNPC.size()), 1, kMostEnemyTypes), object,
                 inRange("the number of typesOfNPC", 1, kMostEnemyTypes));
  // Written as what must hold, so a value that is not a number fails both comparisons and is
  // reported.
  faults.require(waves.time_BTW_NPC_Spawn > 0.0f && waves.time_BTW_NPC_Spawn <= 60.0f, object,
                 "time_BTW_NPC_Spawn must be above 0 and at most 60 s");
  for (const std::string& type : waves.typesOfNPC) {
    std::string error;
    // The template is really built, as a root object of the scene under inspection, because its
    // faction can only be read from a finished component.
    platform::GameObject* copy = platform::SceneLoader(engine).buildPrefab(scene, type, nullptr, error);
    if (!copy) {
      faults.add(object, "typesOfNPC '" + type + "': " + error);
      // Without a copy there is nothing to read a faction from; the remaining types are still
      // checked.
      continue;
    }
    const auto* npc = copy->getComponentInChildren<platform::kit::KitNpc>(true);
    // The null test comes first: a template without a KitNpc gets the same message as one of the
    // companion faction.
    faults.require(npc && npc->faction != MyNPCWaveManager::kCompanionFaction, object,
                   "typesOfNPC '" + type + "' must be an enemy (a KitNpc of a faction other than 1)");
  }
}

void checkLevelNumbers(const platform::GameObject& object, Faults& faults) {
  if (const auto* level = object.getComponent<LevelController>()) {
    faults.require(within(level->totalNumOfEnemies, 0, kMostEnemies), object,
                   inRange("totalNumOfEnemies", 0, kMostEnemies));
    faults.require(within(level->levelCompletionReward, 0, kMostReward), object,
                   inRange("levelCompletionReward", 0, kMostReward));
    // A time of 0 passes; a negative one, or one that is not a number, does not.
    faults.require(level->timeForTHisLevel >= 0.0f && level->timeForTHisLevel <= kLongestLevelSeconds, object,
                   "timeForTHisLevel must be 0 to 86400 s");
  }
  if (const auto* stat = object.getComponent<GameStat>()) {
    for (const int reward : stat->RewardOfLevels)
      faults.require(within(reward, 0, kMostReward), object, inRange("every RewardOfLevels", 0, kMostReward));
  }
}

// Zero on a single axis is enough to fail, and so is a value that is not a number.
bool positive(const glm::vec3& size) {
  return size.x > 0.0f && size.y > 0.0f && size.z > 0.0f;
}

// The tests are independent of each other, so an object carrying several of these components goes
// through each matching check.
void checkObject(platform::GameObject& object, platform::Scene& scene, Faults& faults) {
  if (const auto* box = object.getComponent<platform::kit::KitBoxSolid>())
    faults.require(positive(box->size), object, "KitBoxSolid size must be positive on every axis");
  if (const auto* trigger = object.getComponent<platform::kit::KitTrigger>())
    faults.require(positive(trigger->size), object, "KitTrigger size must be positive on every axis");
  if (const auto* logic = object.getComponent<EnvironmentLogic>()) checkEnvironment(*logic, object, faults);
  if (const auto* waves = object.getComponent<MyNPCWaveManager>())
    checkEnemyTypes(*waves, object, scene, faults);
  checkLevelNumbers(object, faults);
}

// Checks the objects one by one and counts players on the way, since the player rule can only be
// judged once the whole scene has been seen.
void checkScene(platform::Scene& scene, Faults& faults) {
  int players = 0;
  bool fought = false;
  const auto objects = scene.objects();  // a copy: enemy templates are built into the scene
  for (platform::GameObject* object : objects) {
    players += object->getComponent<platform::kit::KitPlayer>() ? 1 : 0;
    fought = fought || object->getComponent<MyNPCWaveManager>() || object->getComponent<LevelController>();
    checkObject(*object, scene, faults);
  }
  // A menu scene with no player and no level component passes. A scene with a LevelController and
  // no player fails, and two players fail anywhere.
  if (players > 1 || (fought && players == 0))
    faults.add("needs one KitPlayer at most, and one where a level is fought; found " +
               std::to_string(players));
}

// Every prefab under scenes/prefabs, by its name there ("Chapter/Enemy").
std::vector<std::string> prefabNames(const platform::Assets& assets) {
  std::vector<std::string> names;
  const std::filesystem::path folder = assets.root() / "scenes" / "prefabs";
  // With an error code, a missing folder ends the loop at once and gives an empty list instead of
  // an exception. The order of the names is whatever the file system yields.
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    if (it->path().extension() != ".json") continue;
    // An Enemy.json in the folder Chapter becomes "Chapter/Enemy": the path is made relative,
    // loses its extension and is written with forward slashes on every platform.
    names.push_back(std::filesystem::relative(it->path(), folder).replace_extension().generic_string());
  }
  return names;
}

}  // namespace

// Starts from the weapon faults and appends the rest, so the messages come out in the order the
// checks run.
std::vector<std::string> checkShippedData(platform::Engine& engine) {
  std::vector<std::string> faults = weaponFaults(engine.service<platform::kit::ShooterKit>().weapons());
  const auto looks = engine.assets().readText("SceneLooks");
  if (!looks) {
    faults.push_back("SceneLooks.json: missing from " + (engine.assets().root() / "text").string());
  } else {
    for (std::string& fault : checkSceneLooks(*looks)) faults.push_back(std::move(fault));
  }
  for (const std::string& name : engine.sceneNames()) {
    Faults sceneFaults("scene " + name, faults);
    // The callback reports broken rules through sceneFaults, while the returned text tells of a
    // scene that could not be inspected. Both end up in the same list.
    const std::string error =
        engine.inspectScene(name, [&sceneFaults](platform::Scene& scene) { checkScene(scene, sceneFaults); });
    if (!error.empty()) faults.push_back(error);
  }
  // Prefabs no shipped scene places are still copied by name at run time.
  const std::vector<std::string> prefabs = prefabNames(engine.assets());
  // buildPrefab() needs a scene to build into, so the first of the table serves as host; front()
  // requires that the table is not empty. The host's own error is not collected again, as the loop
  // above has already inspected that scene.
  if (!prefabs.empty()) {
    engine.inspectScene(engine.sceneNames().front(), [&](platform::Scene& scene) {
      for (const std::string& prefab : prefabs) {
        std::string error;
        if (!platform::SceneLoader(engine).buildPrefab(scene, prefab, nullptr, error))
          faults.push_back(error);
      }
    });
  }
  return faults;
}

}  // namespace content
