#include "support/ChildProcess.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace testing_support {

namespace {

std::string readAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

/// Only async-signal-safe calls here: the test process may have threads (loopback servers).
[[noreturn]] void becomeChild(char* const* argv, const std::filesystem::path& workingDir,
                              const std::filesystem::path& outFile, const std::filesystem::path& errFile) {
  const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (out < 0 || err < 0 || ::dup2(out, STDOUT_FILENO) < 0 || ::dup2(err, STDERR_FILENO) < 0 ||
      ::chdir(workingDir.c_str()) != 0)
    ::_exit(127);
  ::execv(argv[0], argv);
  ::_exit(127);
}

}  // namespace

ProcessResult runProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const std::filesystem::path& workingDir) {
  const auto outFile = workingDir / "child.stdout";
  const auto errFile = workingDir / "child.stderr";
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  ProcessResult result;
  const pid_t child = ::fork();
  if (child < 0) return result;
  if (child == 0) becomeChild(argv.data(), workingDir, outFile, errFile);
  int status = 0;
  if (::waitpid(child, &status, 0) == child && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  result.out = readAll(outFile);
  result.err = readAll(errFile);
  return result;
}

}  // namespace testing_support
