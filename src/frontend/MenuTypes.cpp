/*
 * Adds the menu and selection component types to the process-wide type registry, where scene
 * loading can find them by name. It has to run before a scene or prefab that names one of them is
 * built.
 */
#include "frontend/MenuTypes.h"

#include "frontend/menu/MainMenuController.h"
#include "frontend/menu/PanelSwitch.h"
#include "frontend/selection/GernadeMedicSelection.h"
#include "frontend/selection/ItemAttributes.h"
#include "frontend/selection/ItemSelectionManager.h"
#include "frontend/selection/ItemStats.h"
#include "frontend/selection/ModeSelection.h"
#include "frontend/selection/NewLevelSelection.h"
#include "frontend/selection/TeamItemsList.h"
#include "frontend/selection/TeamSelection.h"
#include "platform/reflect/TypeRegistry.h"

void registerMenuTypes() {
  platform::TypeRegistry& types = platform::TypeRegistry::global();
  // A new component for these screens needs its own line here as well as its include.
  types.add<MainMenuController>();
  types.add<PanelSwitch>();
  types.add<ModeSelection>();
  types.add<NewLevelSelection>();
  types.add<ItemStats>();
  types.add<ItemAttributes>();
  types.add<ItemSelectionManager>();
  types.add<GernadeMedicSelection>();
  types.add<TeamItemsList>();
  types.add<TeamSelection>();
}
