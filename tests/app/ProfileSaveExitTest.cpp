/*
 * Checks what the runner reports when a changed preference cannot be written to the profile. The
 * runs in the test share one profile file: the first stores a value, the second tries to change it
 * under another connection's lock, and the third reads it back.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "support/ChildProcess.h"
#include "support/Fixtures.h"
#include "support/TempDir.h"

namespace {

using testing_support::ProcessResult;

bool contains(const std::string& text, const std::string& fragment) {
  return text.find(fragment) != std::string::npos;
}

class ProfileSaveExitTest : public ::testing::Test {
 protected:
  ProcessResult run(const std::string& script) {
    return testing_support::runProcess(
        SQUADFIRE_RUNNER,
        {"--headless", "--assets", (testing_support::fixturesDir() / "runner-assets").string(), "--profile",
         profile().string(), "--trace", "--script", dir.write("test.scn", script).string()},
        dir.path());
  }
  std::filesystem::path profile() const { return dir.path() / "profile.db"; }

  testing_support::TempDir dir;
};

// Another program holds the profile's write lock for the whole run: the change cannot reach the file,
// and the run must not look like a success.
TEST_F(ProfileSaveExitTest, AChangeLostAtQuitGivesExitCodeThree) {
  ASSERT_EQ(run("pref set Seed int 1").exitCode, 0);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(profile().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

  // The expectation passes because the run sees its own unsaved value, so the exit code is 3 for
  // the failed save and not 1 for a failed expectation.
  const ProcessResult result = run("pref set Seed int 5\nexpect pref Seed 5");
  // Closing rolls back the open transaction and frees the lock, which the last run needs.
  sqlite3_close(other);
  EXPECT_EQ(result.exitCode, 3) << result.out << result.err;
  EXPECT_TRUE(contains(result.out, "error: profile: unsaved changes are lost (database is locked)"))
      << result.out;
  EXPECT_TRUE(contains(result.err, "could not be saved")) << result.err;
  EXPECT_EQ(run("expect pref Seed 1").exitCode, 0) << "the file kept what it had";
}

}  // namespace
