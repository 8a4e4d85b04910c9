// Feeds the kept fuzz inputs to the same harnesses the fuzzers run, so a plain build checks them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "FuzzHarnesses.h"

namespace {

namespace fs = std::filesystem;

struct Target {
  const char* name;
  int (*fuzzOne)(const std::uint8_t*, std::size_t);
};

const Target kTargets[] = {
    {"json", fuzz_json::fuzzOne},           {"scenario", fuzz_scenario::fuzzOne},
    {"scene", fuzz_scene::fuzzOne},         {"mediation", fuzz_mediation::fuzzOne},
    {"analytics", fuzz_analytics::fuzzOne}, {"tuning", fuzz_tuning::fuzzOne},
};

// Names the target in test listings instead of its bytes.
void PrintTo(const Target& target, std::ostream* out) {
  *out << target.name;
}

std::vector<fs::path> inputsIn(const fs::path& folder) {
  std::vector<fs::path> inputs;
  if (!fs::is_directory(folder)) return inputs;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file()) inputs.push_back(entry.path());
  std::sort(inputs.begin(), inputs.end());
  return inputs;
}

/// Feeds one file to the harness. A fault aborts the run, so the file's name is printed first.
int runInput(const Target& target, const fs::path& input) {
  std::fprintf(stderr, "replay %s\n", input.string().c_str());
  std::ifstream file(input, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return target.fuzzOne(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

std::size_t replay(const Target& target, const fs::path& folder) {
  const auto inputs = inputsIn(folder);
  for (const auto& input : inputs) EXPECT_EQ(runInput(target, input), 0) << input;
  return inputs.size();
}

std::string targetName(const testing::TestParamInfo<Target>& info) {
  return info.param.name;
}

class ReplayCorpus : public testing::TestWithParam<Target> {};

TEST_P(ReplayCorpus, EveryKeptInputPasses) {
  const std::size_t count = replay(GetParam(), fs::path(SQUADFIRE_FUZZ_DIR) / "corpus" / GetParam().name);
  EXPECT_GT(count, 0u) << "the target's corpus folder is empty";
}

INSTANTIATE_TEST_SUITE_P(Fuzz, ReplayCorpus, testing::ValuesIn(kTargets), targetName);

// Inputs that made a fuzzer fail, kept under fuzz/findings/TARGET/ until the code is fixed. Off by
// default, since they fail until then: run with --gtest_also_run_disabled_tests.
class ReplayFindings : public testing::TestWithParam<Target> {};

TEST_P(ReplayFindings, DISABLED_EveryFindingPasses) {
  replay(GetParam(), fs::path(SQUADFIRE_FUZZ_DIR) / "findings" / GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Fuzz, ReplayFindings, testing::ValuesIn(kTargets), targetName);

/// `TARGET FILE...` replays those files (a fix can be checked without clang); anything else runs the tests.
int replayFiles(int argc, char** argv) {
  const auto target = std::find_if(std::begin(kTargets), std::end(kTargets),
                                   [&](const Target& each) { return std::string(argv[1]) == each.name; });
  if (target == std::end(kTargets)) {
    std::fprintf(stderr, "unknown target %s\n", argv[1]);
    return 2;
  }
  int status = 0;
  for (int i = 2; i < argc; ++i) status |= runInput(*target, argv[i]);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (argc >= 3) return replayFiles(argc, argv);
  return RUN_ALL_TESTS();
}
