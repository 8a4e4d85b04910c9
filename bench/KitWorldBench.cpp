#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/kit/SeededRandom.h"
#include "platform/kit/World.h"

// Run: ./build-release/bench/squadfire_bench --benchmark_filter=KitWorld
// The 500-agent cases run in the same arena, so it is ten times as crowded and more agents touch each
// other; the SameCrowding case spreads 500 agents and ten times the solids over ten times the floor,
// which shows what the step costs per agent when only the count grows.

namespace {

using namespace platform::kit;

// An 80 m arena (× scale): a floor, four outer walls and ~200 (× scale²) crates and wall pieces
// scattered by a fixed seed.
struct Arena {
  World world;
  std::vector<AgentId> agents;
  AgentId player;
  int tick = 0;

  explicit Arena(int agentCount, float scale = 1.0f) {
    SeededRandom random(11);
    const float h = 40.0f * scale;
    world.addSolid({{-h, -1, -h}, {h, 0, h}});
    world.addSolid({{-h - 1, 0, -h - 1}, {-h, 4, h + 1}});
    world.addSolid({{h, 0, -h - 1}, {h + 1, 4, h + 1}});
    world.addSolid({{-h - 1, 0, -h - 1}, {h + 1, 4, -h}});
    world.addSolid({{-h - 1, 0, h}, {h + 1, 4, h + 1}});
    const int pieces = static_cast<int>(std::lround(196 * scale * scale));
    for (int i = 0; i < pieces; ++i) {
      const glm::vec3 c(random.range(4 - h, h - 4), 0, random.range(4 - h, h - 4));
      const bool wall = i % 4 == 0;
      const glm::vec3 half =
          wall ? glm::vec3(random.range(2, 5), 1.5f, 0.15f) : glm::vec3(random.range(0.4f, 1.2f));
      world.addSolid({c - glm::vec3(half.x, 0, half.z), c + glm::vec3(half.x, 2 * half.y, half.z)});
    }
    player = world.addAgent({{0, 0.5f, 0}, 0.4f, 1.8f, 0.13f, 100, kPlayerFaction});
    for (int i = 0; i < agentCount; ++i) {
      AgentDesc desc;
      desc.feet = {random.range(2 - h, h - 2), 0.5f, random.range(2 - h, h - 2)};
      desc.faction = 2;
      agents.push_back(world.addAgent(desc));
    }
    for (int i = 0; i < 50; ++i) step();  // settle onto the floor and out of the crates
  }

  // One fixed step as the game would run it: every NPC picks a heading, the world steps, every NPC
  // looks for the player.
  int step(bool look = true) {
    ++tick;
    for (std::size_t i = 0; i < agents.size(); ++i) {
      const float heading = 0.37f * static_cast<float>(i) + 0.01f * static_cast<float>(tick);
      world.findAgent(agents[i])->desiredVelocity = {4.0f * std::cos(heading), 0, 4.0f * std::sin(heading)};
    }
    world.step(0.02f);
    int seen = 0;
    if (!look) return seen;
    for (AgentId id : agents) seen += world.canSee(id, player) ? 1 : 0;
    return seen;
  }
};

void runSteps(benchmark::State& state, bool look, float scale = 1.0f) {
  Arena arena(static_cast<int>(state.range(0)), scale);
  int seen = 0;
  for (auto _ : state) seen += arena.step(look);
  benchmark::DoNotOptimize(seen);
  // Sight rays that reach the player run their full length, so this share drives the sight cost.
  state.counters["sees_player"] = static_cast<double>(seen) / (static_cast<double>(state.iterations()) *
                                                               static_cast<double>(state.range(0)));
  state.counters["per_agent"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(state.range(0)),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_KitWorldStepWithSight(benchmark::State& state) {
  runSteps(state, true);
}
void BM_KitWorldStepOnly(benchmark::State& state) {
  runSteps(state, false);
}
void BM_KitWorldStepSameCrowding(benchmark::State& state) {
  runSteps(state, false, std::sqrt(10.0f));
}

BENCHMARK(BM_KitWorldStepWithSight)
    ->Arg(50)
    ->Arg(500)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_KitWorldStepOnly)
    ->Arg(50)
    ->Arg(500)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

BENCHMARK(BM_KitWorldStepSameCrowding)
    ->Arg(500)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

}  // namespace
