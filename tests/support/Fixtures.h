#pragma once

#include <filesystem>

namespace testing_support {

/// The test data folder (tests/fixtures of the source tree), found from the shipped assets' folder.
inline std::filesystem::path fixturesDir() {
  return std::filesystem::path(SQUADFIRE_ASSETS_DIR).parent_path() / "tests" / "fixtures";
}

}  // namespace testing_support
