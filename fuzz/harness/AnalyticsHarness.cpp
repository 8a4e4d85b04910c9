#include <string>

#include "FuzzHarnesses.h"
#include "SdkRun.h"

namespace fuzz_analytics {

namespace {

// The ads manager's start (the every-placement file read, every network set up) was most of an
// input and does not depend on it: one SDK serves every input, each with a new analytics manager. The
// agent was started at set-up, so every input finds it started and a key it brings is refused alike.
fuzz_sdk::SdkRun& sharedRun() {
  // Never destroyed: at exit, its engine's teardown would meet statics already gone.
  static fuzz_sdk::SdkRun* run = nullptr;
  // Made again after another engine ran in this process (the replay runs every target in one).
  if (run == nullptr || !run->isCurrent()) {
    delete run;
    run = new fuzz_sdk::SdkRun(fuzz_sdk::SdkRun::everyPlacementFile(), testing_support::kAnalyticsOn);
    run->stopAnalytics();
  }
  return *run;
}

}  // namespace

int fuzzOne(const std::uint8_t* data, std::size_t size) {
  const std::string file(reinterpret_cast<const char*>(data), size);
  fuzz_sdk::SdkRun& run = sharedRun();
  run.startAnalytics(file);
  run.logEveryEvent();
  run.stopAnalytics();
  return 0;
}

}  // namespace fuzz_analytics
