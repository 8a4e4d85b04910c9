#include "content/GameSetup.h"

#include "platform/core/Engine.h"
#include "platform/core/EngineTypes.h"
#include "profile/ProfileTypes.h"
#include "profile/start/SceneTable.h"

namespace content {

void setUpGame(platform::Engine& engine) {
  engine.application().setIdentity(kPackageIdentifier, kVersion);
  platform::registerEngineTypes();
  registerProfileTypes();
  registerSceneTable(engine);
}

}  // namespace content
