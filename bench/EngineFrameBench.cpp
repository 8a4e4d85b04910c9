#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/scene/Scene.h"

namespace {

/// The cheapest per-frame hook: what the frame loop itself costs per component.
class Ticker : public platform::Component {
  SF_COMPONENT(Ticker)

 public:
  int ticks = 0;
  static void reflect(platform::TypeBuilder<Ticker>& type) { type.operation("Tick", &Ticker::Tick); }
  void update() override { ++ticks; }
  void Tick() { ++ticks; }
};

// One frame of a scene with 1,000 updating components and 10,000 delayed calls waiting.
void BM_FrameWithThousandComponentsAndTenThousandDelayedCalls(benchmark::State& state) {
  platform::Engine engine;
  std::vector<Ticker*> tickers;
  for (int i = 0; i < 1000; ++i)
    tickers.push_back(engine.activeScene().createObject("t" + std::to_string(i)).addComponent<Ticker>());
  for (int i = 0; i < 10000; ++i) tickers[static_cast<std::size_t>(i % 1000)]->invoke("Tick", 1e6 + i);
  engine.runFrame();
  for (auto _ : state) engine.runFrame();
  benchmark::DoNotOptimize(tickers.front()->ticks);
  state.counters["pending"] = static_cast<double>(engine.pendingDelayedCalls());
}
BENCHMARK(BM_FrameWithThousandComponentsAndTenThousandDelayedCalls)->Unit(benchmark::kMicrosecond);

// The frame in which N delayed calls of one component all fall due: linear in N, not quadratic.
void BM_FrameWhereManyCallsOfOneComponentFallDue(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    platform::Engine engine;
    Ticker& ticker = *engine.activeScene().createObject("t").addComponent<Ticker>();
    engine.runFrame();
    for (int i = 0; i < state.range(0); ++i) ticker.invoke("Tick", 0.001);
    state.ResumeTiming();
    engine.runFrame();
    benchmark::DoNotOptimize(ticker.ticks);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FrameWhereManyCallsOfOneComponentFallDue)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
