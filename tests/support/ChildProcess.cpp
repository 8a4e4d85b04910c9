/*
 * Runs a program as a child process and returns its exit code and output. The parent prepares all
 * strings and pointer arrays, forks, and waits; the child redirects its output into two files,
 * changes folder and replaces itself with the program. The parent reads the files only after the
 * child has ended.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace testing_support {

namespace {

// A file that is missing or empty gives an empty string.
std::string readAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

/// Only async-signal-safe calls here: the test process may have threads (loopback servers).
[[noreturn]] void becomeChild(char* const* argv, char* const* envp, const std::filesystem::path& workingDir,
                              const std::filesystem::path& outFile, const std::filesystem::path& errFile) {
  // Opened before the chdir below, so a relative workingDir still resolves against the parent's
  // folder.
  const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (out < 0 || err < 0 || ::dup2(out, STDOUT_FILENO) < 0 || ::dup2(err, STDERR_FILENO) < 0 ||
      ::chdir(workingDir.c_str()) != 0)
    ::_exit(127);
  ::execve(argv[0], argv, envp);
  ::_exit(127);
}

// The pointers refer into `texts`, which must outlive the result and stay unchanged. The closing
// null is how execve finds the end.
std::vector<char*> nullTerminated(const std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (const std::string& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

ProcessResult runProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const std::filesystem::path& workingDir,
                         const std::vector<std::string>& environment) {
  const auto outFile = workingDir / "child.stdout";
  const auto errFile = workingDir / "child.stderr";
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  // The additions come first: a name given twice reads as its first value.
  std::vector<std::string> variables = environment;
  for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
  // Built before the fork, so the child has no memory to allocate.
  const std::vector<char*> argv = nullTerminated(words);
  const std::vector<char*> envp = nullTerminated(variables);
  ProcessResult result;
  const pid_t child = ::fork();
  if (child < 0) return result;
  if (child == 0) becomeChild(argv.data(), envp.data(), workingDir, outFile, errFile);
  int status = 0;
  // A child that could not start the program reports 127; one ended by a signal keeps -1.
  if (::waitpid(child, &status, 0) == child && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  result.out = readAll(outFile);
  result.err = readAll(errFile);
  return result;
}

}  // namespace testing_support
