#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/kit/SeededRandom.h"
#include "platform/kit/World.h"

// Run: ./build-release/bench/squadfire_bench --benchmark_filter=KitWorld
// The 500-agent case runs in the same arena, so it is ten times as crowded: more agents touch each other.

namespace {

using namespace platform::kit;

// An 80 m arena: a floor, four outer walls and ~200 crates and wall pieces scattered by a fixed seed.
struct Arena {
  World world;
  std::vector<AgentId> agents;
  AgentId player;
  int tick = 0;

  explicit Arena(int agentCount) {
    SeededRandom random(11);
    world.addSolid({{-40, -1, -40}, {40, 0, 40}});
    world.addSolid({{-41, 0, -41}, {-40, 4, 41}});
    world.addSolid({{40, 0, -41}, {41, 4, 41}});
    world.addSolid({{-41, 0, -41}, {41, 4, -40}});
    world.addSolid({{-41, 0, 40}, {41, 4, 41}});
    for (int i = 0; i < 196; ++i) {
      const glm::vec3 c(random.range(-36, 36), 0, random.range(-36, 36));
      const bool wall = i % 4 == 0;
      const glm::vec3 half =
          wall ? glm::vec3(random.range(2, 5), 1.5f, 0.15f) : glm::vec3(random.range(0.4f, 1.2f));
      world.addSolid({c - glm::vec3(half.x, 0, half.z), c + glm::vec3(half.x, 2 * half.y, half.z)});
    }
    player = world.addAgent({{0, 0.5f, 0}, 0.4f, 1.8f, 0.13f, 100, kPlayerFaction});
    for (int i = 0; i < agentCount; ++i) {
      AgentDesc desc;
      desc.feet = {random.range(-38, 38), 0.5f, random.range(-38, 38)};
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

void runSteps(benchmark::State& state, bool look) {
  Arena arena(static_cast<int>(state.range(0)));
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

}  // namespace
