/*
 * Places the player at the start of a level, using a list of position objects. The play mode
 * decides which entry is used: the stored level number in the campaign, a random draw in endless
 * mode. The number is read on waking and used on start, where both modes end in the same placing
 * step.
 */
#include "gameplay/level/LevelSettings.h"

#include "gameplay/SceneInstance.h"
#include "gameplay/player/PlayerPlacement.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/log/DebugLog.h"
#include "platform/scene/Scene.h"
#include "profile/GameConfiguration.h"
#include "profile/PlayMode.h"
#include "profile/ProfileKeys.h"

platform::Ref<LevelSettings> LevelSettings::instance_;

void LevelSettings::reflect(platform::TypeBuilder<LevelSettings>& type) {
  type.field("LevelPositions", &LevelSettings::LevelPositions)
      .field("MyPlayer", &LevelSettings::MyPlayer)
      .field("SelectedLevel", &LevelSettings::SelectedLevel);
}

void LevelSettings::awake() {
  // Outside the campaign SelectedLevel keeps the value set on the component.
  if (readPlayMode() == PlayMode::Campaign)
    SelectedLevel = GameConfiguration::GetIntegerKeyValue(ProfileKeys::currentLevelKey(), 0);
}

void LevelSettings::start() {
  // A component that does not get the scene's claim leaves the player where it is.
  if (!claimSceneInstance(instance_, *this)) return;
  const int count = static_cast<int>(LevelPositions.size());
  switch (readPlayMode()) {
    case PlayMode::Campaign:
      // The stored number is checked before it is used as an index, and an unset entry counts as
      // missing; either case is logged and the player is not moved.
      if (SelectedLevel >= 0 && SelectedLevel < count &&
          LevelPositions[static_cast<std::size_t>(SelectedLevel)]) {
        place(*LevelPositions[static_cast<std::size_t>(SelectedLevel)]);
      } else {
        platform::DebugLog::error(gameObject().scene().name() + ": object '" + gameObject().path() +
                                  "': field 'LevelPositions' has no entry for level " +
                                  std::to_string(SelectedLevel));
      }
      break;
    case PlayMode::Endless: {
      if (count == 0) {
        platform::DebugLog::error(gameObject().scene().name() + ": object '" + gameObject().path() +
                                  "': field 'LevelPositions' is empty");
        break;
      }
      const int a = engine().random().range(0, count);
      platform::GameObject* position = LevelPositions[static_cast<std::size_t>(a)].get();
      if (!position) break;
      // Without a parent, the point's local position and angles, which place reads, are its world
      // ones.
      position->setParent(nullptr, true);
      platform::DebugLog::info("Random: " + std::to_string(a));
      place(*position);
      break;
    }
    case PlayMode::Neither: break;
  }
}

// Copies local values onto the player's own local values, so the result depends on both parents.
// The world position handed to placePlayer is therefore read back from the player after the copy.
void LevelSettings::place(platform::GameObject& position) {
  if (!MyPlayer) return;
  MyPlayer->transform().setLocalPosition(position.transform().localPosition());
  MyPlayer->transform().setLocalEulerAngles(position.transform().localEulerAngles());
  placePlayer(*MyPlayer, MyPlayer->transform().position());
}
