#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/kit/KitNpc.h"
#include "platform/kit/KitNpcDamage.h"
#include "platform/kit/ShooterKit.h"

// What the frame benchmarks share: one frame per repetition, 600 of them, reported as median, mean and
// the 99th percentile, and a fight that never ends.

namespace frame_timing {

inline double p99(const std::vector<double>& values) {
  std::vector<double> sorted(values);
  std::sort(sorted.begin(), sorted.end());
  return sorted[static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(sorted.size()))) - 1];
}

/// Times one frame per repetition over 600 frames, reporting the aggregates only (`->Apply(perFrame)`).
inline void perFrame(benchmark::internal::Benchmark* benchmark) {
  benchmark->Iterations(1)
      ->Repetitions(600)
      ->ComputeStatistics("p99", p99)
      ->ReportAggregatesOnly(true)
      ->Unit(benchmark::kMicrosecond);
}

/// Puts the player under god mode and runs `frames` frames with every enemy made invulnerable as it
/// appears, so the fight is on and stays on.
inline void keepTheFightOn(platform::Engine& engine, int frames) {
  engine.service<platform::kit::ShooterKit>().setGodMode(true);
  for (int i = 0; i < frames; ++i) {
    for (auto* npc : engine.findAll<platform::kit::KitNpc>())
      if (npc->damage()) npc->damage()->invulnerable = true;
    engine.runFrame();
  }
}

}  // namespace frame_timing
