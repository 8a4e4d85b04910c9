/*
 * Times a file-backed preference store: reading a key, rewriting an equal value, saving with
 * nothing pending and committing ten changes. Each benchmark fills and saves its own store in a
 * temporary folder before the timed loop starts. The two that write inside the loop check
 * afterwards that the store did what they claim to time.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/store/PreferenceStore.h"
#include "support/TempDir.h"

namespace platform {
namespace {

constexpr int kOtherKeys = 200;

// A store the size of a played profile, saved, with "graphics.quality" = 3.
PreferenceStore settledStore(const std::filesystem::path& file) {
  auto store = PreferenceStore::open(file);
  for (int i = 0; i < kOtherKeys; ++i) store.SetString("progress.level" + std::to_string(i), "unlocked");
  store.SetInt("graphics.quality", 3);
  // Leaves nothing pending for the timed loops, and is the one commit made before they start.
  store.Save();
  return store;
}

void GetIntOfAnExistingKey(benchmark::State& state) {
  const testing_support::TempDir folder;
  const auto store = settledStore(folder.path() / "profile.db");
  for (auto _ : state) benchmark::DoNotOptimize(store.GetInt("graphics.quality"));
}
BENCHMARK(GetIntOfAnExistingKey);

void UnchangedSetInt(benchmark::State& state) {
  // Declared before the store, so it is destroyed after it.
  const testing_support::TempDir folder;
  auto store = settledStore(folder.path() / "profile.db");
  for (auto _ : state) {
    store.SetInt("graphics.quality", 3);
    benchmark::ClobberMemory();
  }
  if (store.hasUnsavedChanges()) state.SkipWithError("an unchanged write became pending");
}
BENCHMARK(UnchangedSetInt);

void SaveWithNothingPending(benchmark::State& state) {
  const testing_support::TempDir folder;
  auto store = settledStore(folder.path() / "profile.db");
  for (auto _ : state) store.Save();
}
BENCHMARK(SaveWithNothingPending);

// One frame's worth: ten settings changed, then the end-of-frame Save() commits them to disk.
void EndOfFrameSaveOfTenChangedKeys(benchmark::State& state) {
  const testing_support::TempDir folder;
  auto store = settledStore(folder.path() / "profile.db");
  std::vector<std::string> keys;
  for (int key = 0; key < 10; ++key) keys.push_back("stats.counter" + std::to_string(key));
  std::int32_t frame = 0;
  for (auto _ : state) {
    // Raised before the writes, so each pass stores a value the keys did not hold: 1, then 2.
    ++frame;
    for (const std::string& key : keys) store.SetInt(key, frame);
    store.Save();
  }
  // One commit comes from settledStore and one from each pass: five passes must give 6.
  if (store.commitCount() != static_cast<std::uint64_t>(frame) + 1)
    state.SkipWithError("a save did not commit");
}
BENCHMARK(EndOfFrameSaveOfTenChangedKeys);

}  // namespace
}  // namespace platform
