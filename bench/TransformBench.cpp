#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/scene/Scene.h"

namespace {

// Reads the world position of every object of a 64-deep chain: with cached world matrices an unchanged
// hierarchy costs one matrix column per read, not a walk to the root.
void BM_WorldPositionsOfA64DeepChain(benchmark::State& state) {
  platform::Engine engine;
  std::vector<platform::GameObject*> chain{&engine.activeScene().createObject("0")};
  for (int i = 1; i < 64; ++i) {
    chain.push_back(&engine.activeScene().createObject(std::to_string(i), chain.back()));
    chain.back()->transform().setLocalPosition({1, 0, 0});
    chain.back()->transform().setLocalEulerAngles({0, 5, 0});
  }
  for (auto _ : state) {
    float sum = 0;
    for (platform::GameObject* object : chain) sum += object->transform().position().x;
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_WorldPositionsOfA64DeepChain)->Unit(benchmark::kMicrosecond);

// The same after the root moved each time: every read below it recomputes once.
void BM_WorldPositionsOfA64DeepChainAfterTheRootMoved(benchmark::State& state) {
  platform::Engine engine;
  std::vector<platform::GameObject*> chain{&engine.activeScene().createObject("0")};
  for (int i = 1; i < 64; ++i) {
    chain.push_back(&engine.activeScene().createObject(std::to_string(i), chain.back()));
    chain.back()->transform().setLocalPosition({1, 0, 0});
  }
  float x = 0;
  for (auto _ : state) {
    chain.front()->transform().setLocalPosition({x += 1.0f, 0, 0});
    float sum = 0;
    for (platform::GameObject* object : chain) sum += object->transform().position().x;
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_WorldPositionsOfA64DeepChainAfterTheRootMoved)->Unit(benchmark::kMicrosecond);

}  // namespace
