#pragma once

#include <cstddef>
#include <cstdint>

// One entry point per fuzz target, shared by the libFuzzer executables and the corpus replay test.
// Each returns 0 and aborts (through an assertion or a sanitizer) on a fault.

namespace fuzz_json {
/// parseJson with the default limits, then a walk of the whole tree and a round trip of its text.
int fuzzOne(const std::uint8_t* data, std::size_t size);
}  // namespace fuzz_json

namespace fuzz_scenario {
/// ScenarioScript::parse, then every line read back and every word read as a number.
int fuzzOne(const std::uint8_t* data, std::size_t size);
}  // namespace fuzz_scenario

namespace fuzz_scene {
/// The bytes as both a scene file and a prefab file of the game, loaded, instantiated and run.
int fuzzOne(const std::uint8_t* data, std::size_t size);
}  // namespace fuzz_scene

namespace fuzz_mediation {
/// The bytes as the downloaded mediation file; then every placement asks for its ad, and the banner.
int fuzzOne(const std::uint8_t* data, std::size_t size);
}  // namespace fuzz_mediation

namespace fuzz_analytics {
/// The bytes as the downloaded analytics file; then every event of the vocabulary is logged, plain
/// and numbered.
int fuzzOne(const std::uint8_t* data, std::size_t size);
}  // namespace fuzz_analytics

namespace fuzz_tuning {
/// The bytes as Weapons.json and as SceneLooks.json: read by the kit and the renderer, and held to the
/// launch check's rules; a weapon table the check accepts stays within the per-shot counts.
int fuzzOne(const std::uint8_t* data, std::size_t size);
}  // namespace fuzz_tuning
