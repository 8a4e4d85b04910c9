#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/scene/Scene.h"

namespace {

class Waiter : public platform::Component {
  SF_COMPONENT(Waiter)

 public:
  static void reflect(platform::TypeBuilder<Waiter>& type) { type.operation("Tick", &Waiter::Tick); }
  void Tick() {}
};

// Destroys 2,000 objects (and sweeps them) while 10,000 delayed calls of other components wait: the cost
// of canceling a destroyed component's calls must not grow with everyone else's.
void BM_Destroy2000ObjectsWith10000PendingCalls(benchmark::State& state) {
  const int pendingCalls = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto owned = std::make_unique<platform::Engine>();
    platform::Engine& engine = *owned;
    std::vector<Waiter*> waiting;
    for (int i = 0; i < 1000; ++i)
      waiting.push_back(engine.activeScene().createObject("w").addComponent<Waiter>());
    for (int i = 0; i < pendingCalls; ++i)
      waiting[static_cast<std::size_t>(i % 1000)]->invoke("Tick", 1e6 + i);
    std::vector<platform::GameObject*> doomed;
    for (int i = 0; i < 2000; ++i) {
      platform::GameObject& object = engine.activeScene().createObject("d");
      object.addComponent<Waiter>();
      doomed.push_back(&object);
    }
    engine.runFrame();
    state.ResumeTiming();
    for (platform::GameObject* object : doomed) engine.destroy(*object);
    engine.runFrame();
    state.PauseTiming();
    benchmark::DoNotOptimize(engine.pendingDelayedCalls());
    owned.reset();  // the engine's teardown is not what is measured
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Destroy2000ObjectsWith10000PendingCalls)->Arg(0)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
