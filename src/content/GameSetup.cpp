#include "content/GameSetup.h"

#include "platform/core/Engine.h"
#include "platform/StandInTypes.h"
#include "platform/core/EngineTypes.h"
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
  registerSceneTable(engine);
}

}  // namespace content
