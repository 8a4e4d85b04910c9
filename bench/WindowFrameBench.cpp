#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "ChapterFight.h"
#include "platform/backend/desktop/DesktopFrontEnd.h"
#include "platform/device/DeviceInfo.h"
#include "platform/kit/ShooterKit.h"

// Run: ./build-release/bench/squadfire_bench --benchmark_filter=WindowFrame
// One frame of the largest chapter (Chapter_6, last level, the fight on: invulnerable enemies, the
// player under god mode) in a 1280 × 720 off-screen window: the engine's frame, then the window's
// events, the world and the widgets drawn, presented and finished by the GL driver (Mesa's llvmpipe
// here). Each repetition times one frame; the aggregates are over 600 frames. "logic share" is the
// engine frame's part of the whole.

namespace {

struct WindowedChapter {
  testing_support::ShippedGame game;
  std::unique_ptr<platform::desktop::DesktopFrontEnd> frontEnd;
  double logicSeconds = 0;
  double totalSeconds = 0;

  WindowedChapter() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string why;
    frontEnd = platform::desktop::DesktopFrontEnd::open(game.engine, {1280, 720, false, true}, why);
    if (!frontEnd) return;
    startLastChapterFight(game);
  }

  void frame() {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    game.engine.runFrame();
    const auto logicDone = Clock::now();
    frontEnd->frame();
    frontEnd->window().gl().Finish();
    logicSeconds += std::chrono::duration<double>(logicDone - start).count();
    totalSeconds += std::chrono::duration<double>(Clock::now() - start).count();
  }
};

void BM_WindowFrame(benchmark::State& state) {
  WindowedChapter* chapter = &keptFight<WindowedChapter>();
  if (!chapter->frontEnd) {
    state.SkipWithError("no GL context here");
    return;
  }
  for (auto _ : state) chapter->frame();
  state.counters["logic share %"] = 100.0 * chapter->logicSeconds / chapter->totalSeconds;
  state.counters["enemies"] =
      static_cast<double>(chapter->game.engine.service<platform::kit::ShooterKit>().enemies().size());
}

BENCHMARK(BM_WindowFrame)->Apply(frame_timing::perFrame)->Unit(benchmark::kMillisecond);

}  // namespace
