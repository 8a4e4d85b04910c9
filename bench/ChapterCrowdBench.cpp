#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "ChapterFight.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/device/DeviceInfo.h"
#include "platform/kit/KitNpc.h"
#include "platform/kit/ShooterKit.h"

// Run: ./build-release/bench/squadfire_bench --benchmark_filter=ChapterCrowd
// The Chapter_6 fight of ChapterFrame with the field filled up to N enemies: the wave manager's own
// hunting the player, the others of the shipped enemy templates standing watch on a grid over the
// arena's floor (so crowding does not grow with N). Counters over 600 frames: median_us, p99_us and
// per_enemy_us, the median over N, which stays flat when the frame's cost grows linearly with N.

namespace {

constexpr const char* kTemplates[] = {"Chapter/EnemyAssault", "Chapter/EnemyRifleman", "Chapter/EnemyHeavy"};
constexpr float kArenaHalf = 36.0f;  // m, inside the walls

void fillTo(testing_support::ShippedGame& game, int enemies) {
  auto& kit = game.engine.service<platform::kit::ShooterKit>();
  const int extra = enemies - static_cast<int>(kit.enemies().size());
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(std::max(extra, 1)))));
  for (int i = 0; i < extra; ++i) {
    platform::GameObject* enemy = game.engine.instantiate(kTemplates[i % 3]);
    auto* npc = enemy ? enemy->getComponent<platform::kit::KitNpc>() : nullptr;
    if (!npc) continue;
    npc->standWatch = true;
    const float step = 2.0f * kArenaHalf / static_cast<float>(side);
    npc->placeAt({-kArenaHalf + step * (0.5f + static_cast<float>(i % side)), 0.0f,
                  -kArenaHalf + step * (0.5f + static_cast<float>(i / side))});
  }
}

double timedFrame(platform::Engine& engine) {
  const auto begin = std::chrono::steady_clock::now();
  engine.runFrame();
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count();
}

void BM_ChapterCrowd(benchmark::State& state) {
  keptGame().reset();
  for (auto _ : state) {
    testing_support::ShippedGame game;
    startLastChapterFight(game);
    fillTo(game, static_cast<int>(state.range(0)));
    frame_timing::keepTheFightOn(game.engine, 100);
    std::vector<double> frames;
    for (int i = 0; i < 600; ++i) frames.push_back(timedFrame(game.engine));
    std::sort(frames.begin(), frames.end());
    const double enemies =
        static_cast<double>(game.engine.service<platform::kit::ShooterKit>().enemies().size());
    state.counters["enemies"] = enemies;
    state.counters["median_us"] = frames[frames.size() / 2];
    state.counters["p99_us"] = frame_timing::p99(frames);
    state.counters["per_enemy_us"] = frames[frames.size() / 2] / enemies;
  }
}

BENCHMARK(BM_ChapterCrowd)->Arg(50)->Arg(100)->Arg(500)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
