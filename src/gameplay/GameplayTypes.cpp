/*
 * Adds the gameplay components of the level, player and props folders to the global type registry,
 * with one add per type. Each component's header is included because the registration works on the
 * class itself, not on a name in a string. A new component therefore needs two edits here, its
 * include and its add line.
 */
#include "gameplay/GameplayTypes.h"

#include "gameplay/level/AutomateLevelManager.h"
#include "gameplay/level/CutSceneScript.h"
#include "gameplay/level/DecreaseEnemyCounter.h"
#include "gameplay/level/EnemyCounter.h"
#include "gameplay/level/EnvironmentLogic.h"
#include "gameplay/level/FailPanelInfinitMode.h"
#include "gameplay/level/LevelController.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/LevelSettings.h"
#include "gameplay/level/MyNPCWaveManager.h"
#include "gameplay/level/OnObjectives.h"
#include "gameplay/player/BulletsAllpickup.h"
#include "gameplay/player/CustomCharacterController.h"
#include "gameplay/player/DropOnDeath.h"
#include "gameplay/player/GameController.h"
#include "gameplay/player/GamePlayPanel.h"
#include "gameplay/player/GamePlayWeaponSelection.h"
#include "gameplay/player/GameStat.h"
#include "gameplay/player/LevelInput.h"
#include "gameplay/player/LookAtEnemy.h"
#include "gameplay/player/MissileFlight.h"
#include "gameplay/player/ObjectPoolerSimple.h"
#include "gameplay/player/PickupCoins.h"
#include "gameplay/player/PlayerHealthBar.h"
#include "gameplay/player/PlayerHudLink.h"
#include "gameplay/player/RateUsPanelNew.h"
#include "gameplay/player/RocketLauncher.h"
#include "gameplay/player/SquadMemberSetter.h"
#include "gameplay/player/UIController.h"
#include "gameplay/props/AnimatorIK.h"
#include "gameplay/props/DestroyAfterSomeTime.h"
#include "gameplay/props/DestroyFadeImage.h"
#include "gameplay/props/DestryGameObject.h"
#include "gameplay/props/EdgeClimbTriggerActivate.h"
#include "gameplay/props/EnableDisableAudio.h"
#include "gameplay/props/FPSDisplay.h"
#include "gameplay/props/MouseLock.h"
#include "gameplay/props/OnAnimationOnStart.h"
#include "gameplay/props/Respawn.h"
#include "gameplay/props/Rotate.h"
#include "gameplay/props/SlidingDoor.h"
#include "gameplay/props/fps3.h"
#include "platform/reflect/TypeRegistry.h"

// Nothing here runs by itself: the types are added when this function is called, so the call has
// to come before the first lookup that expects one of them.
void registerGameplayTypes() {
  // Held by reference so that the adds reach the shared registry itself; a copy would be filled
  // and then dropped on return.
  platform::TypeRegistry& types = platform::TypeRegistry::global();
  // The component is given as a template argument, so a class that is renamed or removed stops the
  // build at its line instead of going missing at run time.
  types.add<LevelSettings>();
  types.add<CutSceneScript>();
  types.add<AutomateLevelManager>();
  types.add<EnvironmentLogic>();
  types.add<MyNPCWaveManager>();
  types.add<EnemyCounter>();
  types.add<OnObjectives>();
  types.add<DecreaseEnemyCounter>();
  types.add<FailPanelInfinitMode>();
  types.add<GameStat>();
  types.add<CustomCharacterController>();
  types.add<RateUsPanelNew>();
  types.add<SquadMemberSetter>();
  types.add<GamePlayWeaponSelection>();
  types.add<GamePlayPanel>();
  types.add<PickupCoins>();
  types.add<BulletsAllpickup>();
  types.add<DropOnDeath>();
  types.add<ObjectPoolerSimple>();
  types.add<SlidingDoor>();
  types.add<LevelManager>();
  types.add<LevelController>();
  types.add<UIController>();
  types.add<GameController>();
  types.add<RocketLauncher>();
  types.add<MissileFlight>();
  types.add<LookAtEnemy>();
  types.add<PlayerHudLink>();
  types.add<PlayerHealthBar>();
  types.add<DestroyAfterSomeTime>();
  // The class is spelt this way in its header's name as well, so a rename has to cover the header,
  // the include and this line together.
  types.add<DestryGameObject>();
  types.add<DestroyFadeImage>();
  types.add<Rotate>();
  types.add<MouseLock>();
  types.add<LevelInput>();
  types.add<OnAnimationOnStart>();
  types.add<EdgeClimbTriggerActivate>();
  types.add<EnableDisableAudio>();
  types.add<Respawn>();
  types.add<AnimatorIK>();
  types.add<FPSDisplay>();
  // A separate type from FPSDisplay despite the similar name, so each needs its own line.
  types.add<fps3>();
}
