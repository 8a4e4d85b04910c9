#include "content/GameSetup.h"

#include "frontend/MenuTypes.h"
#include "frontend/ScreenTypes.h"
#include "gameplay/GameplayTypes.h"
#include "platform/EngineTypes.h"
#include "platform/StandInTypes.h"
#include "platform/core/Engine.h"
#include "platform/kit/KitTypes.h"
#include "profile/ProfileTypes.h"
#include "profile/start/SceneTable.h"
#include "sdk/SdkTypes.h"

namespace content {

void setUpGame(platform::Engine& engine) {
  engine.application().setIdentity(kPackageIdentifier, kVersion);
  platform::registerEngineTypes();
  platform::registerStandInTypes();
  platform::kit::registerKitTypes();
  registerProfileTypes();
  registerSdkTypes();
  registerScreenTypes();
  registerMenuTypes();
  registerGameplayTypes();
  registerSceneTable(engine);
}

}  // namespace content
