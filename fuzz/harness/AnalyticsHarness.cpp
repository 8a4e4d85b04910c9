#include <string>

#include "FuzzHarnesses.h"
#include "SdkRun.h"

namespace fuzz_analytics {

int fuzzOne(const std::uint8_t* data, std::size_t size) {
  const std::string file(reinterpret_cast<const char*>(data), size);
  fuzz_sdk::SdkRun run(fuzz_sdk::SdkRun::everyPlacementFile(), file);
  run.logEveryEvent();
  return 0;
}

}  // namespace fuzz_analytics
