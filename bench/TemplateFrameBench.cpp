#include <benchmark/benchmark.h>

#include <memory>

#include "ChapterFight.h"
#include "FrameTiming.h"
#include "gameplay/player/UIController.h"
#include "platform/core/Engine.h"
#include "platform/device/DeviceInfo.h"
#include "platform/kit/ShooterKit.h"
#include "profile/ShippedGame.h"

// Run: ./build-release/bench/squadfire_bench --benchmark_filter=TemplateFrame
// One engine frame of the template scene "GamePlay" at its last wave level during a fight: the first
// wave on the field hunting the player, the HUD, the level clock and the kit. Enemies are made
// invulnerable and the player is under god mode, so the fight never ends. Each repetition times one
// frame; the aggregates are over 600 frames.

namespace {

struct TemplateLevel {
  testing_support::ShippedGame game;

  TemplateLevel() {
    game.profile.store.SetInt("SelectedLevel", 5);
    game.profile.store.SetInt("CompletedLevels", 5);
    game.engine.loadSceneNow("GamePlay");
    game.engine.runFrame();
    UIController::instance()->OnOkBtnCick();
    frame_timing::keepTheFightOn(game.engine, 400);
  }
};

void BM_TemplateFrame(benchmark::State& state) {
  TemplateLevel& level = keptFight<TemplateLevel>();
  for (auto _ : state) level.game.engine.runFrame();
  state.counters["enemies"] =
      static_cast<double>(level.game.engine.service<platform::kit::ShooterKit>().enemies().size());
}

BENCHMARK(BM_TemplateFrame)->Apply(frame_timing::perFrame);

}  // namespace
