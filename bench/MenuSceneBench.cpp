#include <benchmark/benchmark.h>

#include "content/GameSetup.h"
#include "platform/assets/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineSettings.h"
#include "platform/core/GameObject.h"
#include "platform/store/PreferenceStore.h"

namespace {

struct MenuGame {
  MenuGame() : engine(platform::EngineSettings{.assets = platform::Assets(SQUADFIRE_ASSETS_DIR)}) {
    platform::PreferenceStore::install(&store);
    content::setUpGame(engine);
  }
  platform::PreferenceStore store;
  platform::Engine engine;
};

// Building the menu scene from its file with every panel, prefab and reference, as a load from a
// chapter does (the run's shared screens already exist).
void BM_LoadMainMenuFromItsFile(benchmark::State& state) {
  MenuGame game;
  game.engine.loadSceneNow("MainMenu");
  game.engine.runFrame();
  for (auto _ : state) {
    game.engine.loadSceneNow("MainMenu");
    game.engine.runFrame();
  }
}
BENCHMARK(BM_LoadMainMenuFromItsFile)->Unit(benchmark::kMillisecond);

// One frame of the menu with the level list, weapon screen, team screen and grenade shop all open.
void BM_MenuFrameEveryPanelOpen(benchmark::State& state) {
  MenuGame game;
  game.engine.loadSceneNow("MainMenu");
  for (const char* panel : {"LevelSelection", "WeaponSelection", "TeamSelection", "GrenadeMedicSelection"})
    if (platform::GameObject* object = game.engine.findObject(panel)) object->setActive(true);
  game.engine.runFrame();
  game.engine.runFrame();
  for (auto _ : state) game.engine.runFrame();
}
BENCHMARK(BM_MenuFrameEveryPanelOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
