/*
 * Puts the component classes of the shooter, touch, minimap and squad kits into the global
 * TypeRegistry through one function, so that a caller needs no list of its own.
 */
#include "platform/kit/KitTypes.h"

#include "platform/kit/KitBoxSolid.h"
#include "platform/kit/KitCamera.h"
#include "platform/kit/KitFootstep.h"
#include "platform/kit/KitHealthPickup.h"
#include "platform/kit/KitNpc.h"
#include "platform/kit/KitNpcRegistry.h"
#include "platform/kit/KitObjectPool.h"
#include "platform/kit/KitPlayer.h"
#include "platform/kit/KitTrigger.h"
#include "platform/kit/KitWaveSpawner.h"
#include "platform/kit/KitWeaponPickup.h"
#include "platform/minimap/MinimapMarker.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/squad/SquadCaptain.h"
#include "platform/touch/KitTouchControls.h"

namespace platform::kit {

void registerKitTypes() {
  TypeRegistry& types = TypeRegistry::global();
  types.add<KitBoxSolid>();
  types.add<KitTrigger>();
  types.add<KitPlayer>();
  // This class, KitWeapon, KitWeaponInventory and KitNpcDamage have no include of their own above;
  // their definitions arrive through other kit headers, so trimming those can break this list.
  types.add<KitLookController>();
  types.add<KitWeapon>();
  types.add<KitWeaponInventory>();
  types.add<KitNpc>();
  types.add<KitNpcDamage>();
  types.add<KitNpcRegistry>();
  types.add<KitObjectPool>();
  types.add<KitFootstep>();
  types.add<KitCamera>();
  types.add<KitHealthPickup>();
  types.add<KitWeaponPickup>();
  types.add<KitWaveSpawner>();
  types.add<KitTouchControls>();
  types.add<MinimapMarker>();
  types.add<SquadCaptain>();
}

}  // namespace platform::kit
