#include "content/GameSetup.h"

#include "frontend/MenuTypes.h"
#include "frontend/ScreenTypes.h"
#include "frontend/menu/GenericPopup.h"
#include "gameplay/GameplayTypes.h"
#include "platform/EngineTypes.h"
#include "platform/StandInTypes.h"
#include "platform/core/Engine.h"
#include "platform/device/Application.h"
#include "platform/kit/KitTypes.h"
#include "profile/ProfileTypes.h"
#include "profile/start/SceneTable.h"
#include "sdk/SdkTypes.h"

namespace content {

namespace {

constexpr const char* kMenuScene = "MainMenu";

// A scene that will not build would leave its loading screen up for good: the player is taken back to
// the menu and told, the message popup surviving the load.
void returnToTheMenu(platform::Engine& engine, const std::string& scene) {
  if (scene == kMenuScene) return;
  engine.loadScene(kMenuScene);
  if (GenericPopup* popup = GenericPopup::Instance())
    popup->SetMessageText("Error", "the scene " + scene + " could not be loaded");
}

}  // namespace

void registerGameTypes() {
  platform::registerEngineTypes();
  platform::registerStandInTypes();
  platform::kit::registerKitTypes();
  registerProfileTypes();
  registerSdkTypes();
  registerScreenTypes();
  registerMenuTypes();
  registerGameplayTypes();
}

void setUpEngine(platform::Engine& engine) {
  engine.application().setIdentity(kPackageIdentifier, kVersion);
  registerSceneTable(engine);
  engine.setSceneLoadFailedHook(
      [&engine](const std::string& scene, const std::string&) { returnToTheMenu(engine, scene); });
}

void setUpGame(platform::Engine& engine) {
  registerGameTypes();
  setUpEngine(engine);
}

}  // namespace content
