// The libFuzzer entry point of one target; CMake names the target's harness namespace.
#include "FuzzHarnesses.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return SQUADFIRE_FUZZ_NAMESPACE::fuzzOne(data, size);
}
