#include <benchmark/benchmark.h>

#include <string>

#include "platform/time/Time.h"
#include "platform/trace/Trace.h"

namespace {

// One trace event past the trace's cap, with N fragments watched that no line holds (the worst case:
// every event is formatted and searched for each). Memory stays at the cap however many run.
void BM_TraceEmitWithWatchedFragments(benchmark::State& state) {
  platform::Time time;
  platform::Trace trace(time);
  for (int i = 0; i < state.range(0); ++i) trace.watch("never said " + std::to_string(i));
  for (std::size_t i = 0; i < platform::Trace::kRecentEvents; ++i) trace.emit("log", "warming up");
  for (auto _ : state) trace.emit("analytics", "Level_Complete level 117 kills 23 headshots 4");
  state.counters["kept"] = static_cast<double>(trace.events().size());
}
BENCHMARK(BM_TraceEmitWithWatchedFragments)->Arg(0)->Arg(10)->Arg(100);

}  // namespace
