#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "ChapterFight.h"
#include "gameplay/level/EnvironmentLogic.h"
#include "gameplay/level/MyNPCWaveManager.h"
#include "gameplay/level/OnObjectives.h"
#include "platform/core/Engine.h"
#include "platform/device/DeviceInfo.h"
#include "platform/kit/KitNpc.h"
#include "platform/kit/KitPlayer.h"
#include "platform/kit/ShooterKit.h"

// Run: ./build-release/bench/squadfire_bench --benchmark_filter=LongFight
// One simulated hour of Chapter_6's endless fight under god mode, the player killing the oldest enemy
// every 2 s so the wave manager keeps spawning replacements. What it watches: a fight's frame must not
// grow with the bodies, pickups and deaths it has seen. Counters: the median frame of the first and of
// the last simulated minute, and what is left in the engine at the end.

namespace {

constexpr int kFramesPerMinute = 60 * 60;  // the simulated clock runs 60 frames a second
constexpr int kMinutes = 60;
constexpr int kFramesPerKill = 120;

double medianOf(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2),
                   values.end());
  return values[values.size() / 2];
}

// The last level's start group, a kill target no hour reaches and a clock that outlasts the hour.
void startEndlessFight(testing_support::ShippedGame& game) {
  game.profile.store.SetString("InfiniteMode", "Yes");
  game.profile.store.SetInt("SelectedEnvironment", 5);
  game.profile.store.SetInt("5Level_Num", 9);
  game.engine.loadSceneNow("Chapter_6");
  for (auto* logic : game.engine.findAll<EnvironmentLogic>())
    logic->enemies_ToBe_Killed_PerLevel.assign(10, 1 << 20);
  game.engine.findFirst<MyNPCWaveManager>()->min = 2 * kMinutes;
  for (int i = 0; i < 40; ++i) game.engine.runFrame();  // past the objectives' freeze
  game.engine.findFirst<OnObjectives>()->OkButtonWork();
  game.engine.service<platform::kit::ShooterKit>().setGodMode(true);
}

void killOldestEnemy(platform::kit::ShooterKit& kit) {
  if (kit.enemies().empty() || !kit.player()) return;
  kit.damage(kit.enemies().front()->agentId(), 1e6f, kit.player()->agentId());
}

double timedFrame(platform::Engine& engine) {
  const auto begin = std::chrono::steady_clock::now();
  engine.runFrame();
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count();
}

void BM_LongFight(benchmark::State& state) {
  keptGame().reset();
  for (auto _ : state) {
    testing_support::ShippedGame game;
    startEndlessFight(game);
    auto& kit = game.engine.service<platform::kit::ShooterKit>();
    std::vector<double> first;
    std::vector<double> last;
    for (int frame = 0; frame < kMinutes * kFramesPerMinute; ++frame) {
      if (frame % kFramesPerKill == 0) killOldestEnemy(kit);
      const double us = timedFrame(game.engine);
      if (frame < kFramesPerMinute) first.push_back(us);
      if (frame >= (kMinutes - 1) * kFramesPerMinute) last.push_back(us);
    }
    state.counters["first_minute_us"] = medianOf(first);
    state.counters["last_minute_us"] = medianOf(last);
    state.counters["growth"] = medianOf(last) / medianOf(first);
    state.counters["kills"] = game.profile.store.GetInt("Kills", 0);
    state.counters["enemies"] = static_cast<double>(kit.enemies().size());
    state.counters["components"] = static_cast<double>(game.engine.componentCount());
  }
}

BENCHMARK(BM_LongFight)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
