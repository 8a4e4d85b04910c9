/*
 * Runs the squadfire program as a child process with its bot playing, and checks exit codes and
 * printed text. Each test gets new temporary folders, so a run starts from a new profile unless
 * the test has already run in that folder. One test compares the full traces of two runs, one
 * checks the short output without a trace, and one checks that wrong arguments are refused.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "support/ChildProcess.h"
#include "support/TempDir.h"

namespace {

using testing_support::ProcessResult;
using Arguments = std::vector<std::string>;

/// Runs `squadfire --headless --autoplay` on the shipped game and a new profile of its own, with the
/// configuration server a closed loopback port, so no run reaches the network.
class AutoplayRunTest : public ::testing::Test {
 protected:
  /// The profile is "profile.db" in `folder`, the working folder, so two runs name it alike.
  static ProcessResult run(const testing_support::TempDir& folder, Arguments extra) {
    Arguments arguments{"--headless", "--autoplay",      "--profile",
                        "profile.db", "--config-server", "http://127.0.0.1:1/"};
    // The test's own arguments come after the common ones.
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return testing_support::runProcess(SQUADFIRE_RUNNER, arguments, folder.path());
  }

  testing_support::TempDir dir;
  testing_support::TempDir otherDir;
};

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

TEST_F(AutoplayRunTest, TwoRunsWithOneSeedGiveByteIdenticalTraces) {
  const ProcessResult first = run(dir, {"--levels", "2", "--seed", "21", "--trace"});
  const ProcessResult second = run(otherDir, {"--levels", "2", "--seed", "21", "--trace"});
  ASSERT_EQ(first.exitCode, 0) << first.err;
  EXPECT_EQ(second.exitCode, 0) << second.err;
  EXPECT_NE(first.out.find("autoplay: level 2: "), std::string::npos) << first.out;
  EXPECT_NE(first.out.find("autoplay: summary: 2 levels"), std::string::npos);
  // The texts are compared inside EXPECT_TRUE so that a failure does not print both whole traces.
  // The lambda after it runs only on failure and names the first line that differs.
  EXPECT_TRUE(first.out == second.out) << "the traces part at line " << [&] {
    const auto a = linesOf(first.out), b = linesOf(second.out);
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    // The index counts from 0 and the message from 1: if two lines agree, i is 2 and the message
    // says 3. When one trace is the start of the other, this is the line after the shorter one.
    return std::to_string(i + 1);
  }();
}

TEST_F(AutoplayRunTest, WithoutTraceItPrintsALinePerLevelAndTheSummary) {
  const ProcessResult result = run(dir, {"--levels", "2", "--seed", "4"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const auto lines = linesOf(result.out);
  // Two levels and the summary make three lines, so any additional output fails here.
  ASSERT_EQ(lines.size(), 3u) << result.out;
  EXPECT_EQ(lines[0].rfind("level 1: 1-1 campaign ", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1].rfind("level 2: ", 0), 0u) << lines[1];
  EXPECT_EQ(lines[2].rfind("summary: 2 levels, ", 0), 0u) << lines[2];
}

TEST_F(AutoplayRunTest, BadCountsAndAScriptAreUsageErrors) {
  // The two count options have different lower limits: 0 is refused for --levels, while
  // --autoplay-endless accepts it and is tested with -1.
  const std::pair<Arguments, std::string> cases[] = {
      {{"--levels", "0"}, "--levels: \"0\" is not a count (1 to 100000)"},
      {{"--levels", "many"}, "--levels: \"many\" is not a count"},
      {{"--autoplay-endless", "-1"}, "--autoplay-endless: \"-1\" is not a count (0 to 100000)"},
      {{"--script", "/dev/null"}, "--autoplay plays by itself: it takes no --script"},
  };
  for (const auto& [extra, message] : cases) {
    const ProcessResult result = run(dir, extra);
    EXPECT_EQ(result.exitCode, 2) << message;
    EXPECT_NE(result.err.find(message), std::string::npos) << result.err;
  }
}

}  // namespace
