#include <benchmark/benchmark.h>

#include "ChapterFight.h"
#include "platform/core/Engine.h"
#include "platform/device/DeviceInfo.h"
#include "platform/kit/ShooterKit.h"

// Run: ./build-release/bench/squadfire_bench --benchmark_filter=ChapterFrame
// One engine frame of the largest chapter (Chapter_6) at its last level during a fight: the start group
// on the field, the companion, the HUD and the counters that write the profile every frame. Enemies
// are made invulnerable and the player is under god mode, so the fight never ends. Each repetition
// times one frame; the aggregates are over 600 frames.

namespace {

struct Chapter {
  testing_support::ShippedGame game;

  Chapter() { startLastChapterFight(game); }
};

void BM_ChapterFrame(benchmark::State& state) {
  Chapter& chapter = keptFight<Chapter>();
  for (auto _ : state) chapter.game.engine.runFrame();
  state.counters["enemies"] =
      static_cast<double>(chapter.game.engine.service<platform::kit::ShooterKit>().enemies().size());
}

BENCHMARK(BM_ChapterFrame)->Apply(frame_timing::perFrame);

}  // namespace
