#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

/// What a finished child process left behind.
struct ProcessResult {
  int exitCode = -1;  ///< -1 when it could not be started or did not exit normally
  std::string out;
  std::string err;
};

/// Runs `program` with `arguments` (no shell) in `workingDir` and waits for it; its standard output and
/// error are collected through files in `workingDir`. `environment` ("NAME=value") is added to this
/// process's environment for the child.
ProcessResult runProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const std::filesystem::path& workingDir,
                         const std::vector<std::string>& environment = {});

}  // namespace testing_support
