#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "gameplay/player/UIController.h"
#include "platform/core/Engine.h"
#include "platform/kit/KitNpc.h"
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
    game.engine.service<platform::kit::ShooterKit>().setGodMode(true);
    for (int i = 0; i < 400; ++i) {
      for (auto* npc : game.engine.findAll<platform::kit::KitNpc>())
        if (npc->damage()) npc->damage()->invulnerable = true;
      game.engine.runFrame();
    }
  }
};

double p99(const std::vector<double>& values) {
  std::vector<double> sorted(values);
  std::sort(sorted.begin(), sorted.end());
  return sorted[static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(sorted.size()))) - 1];
}

void BM_TemplateFrame(benchmark::State& state) {
  static const std::unique_ptr<TemplateLevel> level = std::make_unique<TemplateLevel>();
  for (auto _ : state) level->game.engine.runFrame();
  state.counters["enemies"] =
      static_cast<double>(level->game.engine.service<platform::kit::ShooterKit>().enemies().size());
}

BENCHMARK(BM_TemplateFrame)
    ->Iterations(1)
    ->Repetitions(600)
    ->ComputeStatistics("p99", p99)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
