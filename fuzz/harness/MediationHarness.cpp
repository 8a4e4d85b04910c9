/*
 * Each input gets its own SDK run, because the constructor already serves and downloads the
 * mediation file.
 */
#include <string>

#include "FuzzHarnesses.h"
#include "SdkRun.h"

namespace fuzz_mediation {

int fuzzOne(const std::uint8_t* data, std::size_t size) {
  const std::string file(reinterpret_cast<const char*>(data), size);
  fuzz_sdk::SdkRun run(file, testing_support::kAnalyticsOn);
  run.showEveryPlacement();
  run.cycleBanner();
  return 0;
}

}  // namespace fuzz_mediation
