/*
 * Checks what a preference store does when file permissions stop it from writing. Each test hands
 * its scenario to a death-test child, which gives up root, sets up or opens the profile and prints
 * one summary line to stderr. The parent matches that line and the exit code, so the lost
 * privileges and the child's open store never reach the parent. The child's log sink supplies the
 * warning and error counts in the summary.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/log/DebugLog.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/TestFiles.h"

namespace platform {
namespace {

using std::filesystem::perms;

constexpr perms kReadOnly = perms::owner_read | perms::group_read | perms::others_read;
// Execute bits let files in the folder be reached by name; without write bits none can be created
// or removed.
constexpr perms kReadOnlyFolder = kReadOnly | perms::owner_exec | perms::group_exec | perms::others_exec;
constexpr perms kWritable = kReadOnly | perms::owner_write;

// SQLite names its side files by extending the whole file name, so profile.db gives
// profile.db-wal, hence += rather than /.
std::filesystem::path beside(const std::filesystem::path& file, const char* suffix) {
  std::filesystem::path side = file;
  return side += suffix;
}

const char* modeName(PersistenceMode mode) {
  switch (mode) {
    case PersistenceMode::Persistent: return "Persistent";
    case PersistenceMode::ReadOnly: return "ReadOnly";
    case PersistenceMode::MemoryOnly: return "MemoryOnly";
    case PersistenceMode::Waiting: return "Waiting";
  }
  // Reached only by a value outside the four enumerators.
  return "?";
}

int errorCount(const CapturingLogSink& log) {
  return static_cast<int>(std::count_if(log.lines().begin(), log.lines().end(),
                                        [](const auto& line) { return line.level == LogLevel::Error; }));
}

// The store is destroyed on return, unlike in leaveCommittedLog, where the process dies with it
// still open.
void saveInt(const std::filesystem::path& file, const char* key, int value) {
  auto store = PreferenceStore::open(file);
  store.SetInt(key, value);
  store.Save();
}

// A game killed right after a save: its committed frame is only in the write-ahead log.
void leaveCommittedLog(const std::filesystem::path& file, const char* key, int value) {
  const pid_t child = fork();
  if (child == 0) {
    auto store = PreferenceStore::open(file);
    store.SetInt(key, value);
    store.Save();
    // SIGKILL cannot be caught, so no destructor runs and SQLite gets no chance to fold the log
    // into the database on closing.
    std::raise(SIGKILL);
  }
  // Waiting ensures that the child has ended before the caller touches the files it left.
  waitpid(child, nullptr, 0);
}

// The child's last words, matched by the parent.
[[noreturn]] void report(const std::string& line) {
  // EXPECT_EXIT matches stderr. _Exit then skips destructors, so the child does not clean up the
  // temporary folder that the parent still uses.
  std::fprintf(stderr, "%s\n", line.c_str());
  std::_Exit(0);
}

// Root is not held back by permission bits, so the read-only cases would mean nothing under it.
// Exit code 1 fails the parent's ExitedWithCode(0).
void becomePlayer() {
  if (actAsPlayer()) return;
  std::fprintf(stderr, "cannot give up root\n");
  std::_Exit(1);
}

class PlayerProfile : public ::testing::Test {
 protected:
  // The folder is handed over while the process may still be root; afterwards the child needs
  // write access to create the profile.
  PlayerProfile() { lendToPlayer(folder_.path()); }
  std::filesystem::path profile() const { return folder_.path() / "profile.db"; }

  TemporaryFolder folder_;
};

// One row of the parameterized test: how the profile is prepared, the cause the warning must name,
// and the pattern the child's summary must match.
struct ReadOnlyFolderCase {
  const char* name;
  bool fileWritable;
  bool logWithoutIndex;  ///< a save sits in the write-ahead log, and its index file is gone
  const char* reason;
  const char* expected;
};

void PrintTo(const ReadOnlyFolderCase& c, std::ostream* out) {
  *out << c.name;
}

// late=-1 is the default for a key that was not saved, while late=6 proves that the log was read.
// In the last row file and folder are both read-only, and the warning names the file.
const ReadOnlyFolderCase kReadOnlyFolderCases[] = {
    {"CleanFile", true, false, "its folder cannot be written",
     "mode=ReadOnly seed=5 late=-1 warnings=1 errors=0 unsaved=1"},
    {"SaveStillInTheLog", true, true, "its folder cannot be written",
     "mode=ReadOnly seed=5 late=6 warnings=1 errors=0 unsaved=1"},
    {"ReadOnlyFileWithASaveStillInTheLog", false, true, "the file cannot be written",
     "mode=ReadOnly seed=5 late=6 warnings=1 errors=0 unsaved=1"},
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the fixture's.
class ProfileInAReadOnlyFolder : public ::testing::WithParamInterface<ReadOnlyFolderCase>,
                                 public PlayerProfile {};

// Without write access to the folder SQLite cannot make the log's files; the profile is still the
// player's, so all of it is shown, with one warning that changes stay in this run.
TEST_P(ProfileInAReadOnlyFolder, IsReadWithOneWarning) {
  const auto run = [this] {
    becomePlayer();
    // Saving and removing the index both need a writable folder, so they come before the
    // permissions are taken away.
    saveInt(profile(), "Seed", 5);
    if (GetParam().logWithoutIndex) {
      leaveCommittedLog(profile(), "Late", 6);
      std::filesystem::remove(beside(profile(), "-shm"));
    }
    if (!GetParam().fileWritable) std::filesystem::permissions(profile(), kReadOnly);
    std::filesystem::permissions(folder_.path(), kReadOnlyFolder);

    CapturingLogSink log;
    auto store = PreferenceStore::open(profile());
    // Read before the change to 9, so the summary shows the value from disk.
    const int seed = store.GetInt("Seed", -1);
    store.SetInt("Seed", 9);
    store.Save();
    report("mode=" + std::string(modeName(store.mode())) + " seed=" + std::to_string(seed) +
           " late=" + std::to_string(store.GetInt("Late", -1)) + " warnings=" +
           std::to_string(log.count("is read-only (" + std::string(GetParam().reason) +
                                    "); changes will not be saved")) +
           " errors=" + std::to_string(errorCount(log)) +
           " unsaved=" + std::to_string(store.hasUnsavedChanges()));
  };
  EXPECT_EXIT(run(), ::testing::ExitedWithCode(0), GetParam().expected);
  // The parent needs the folder writable again so that its entries can be removed. The reopened
  // profile must still hold 5, since the 9 lived only in the child's run.
  std::filesystem::permissions(folder_.path(), perms::owner_all, std::filesystem::perm_options::add);
  EXPECT_EQ(PreferenceStore::open(profile()).GetInt("Seed"), 5);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfileInAReadOnlyFolder, ::testing::ValuesIn(kReadOnlyFolderCases),
                         [](const auto& test) { return std::string(test.param.name); });

// A run on a read-only profile leaves its -wal and -shm with the read-only mode; once the player makes
// the profile writable again, saving works again.
TEST_F(PlayerProfile, SavesAgainOnceARunThatCouldOnlyReadLeftItsSideFilesReadOnly) {
  const auto run = [this] {
    becomePlayer();
    saveInt(profile(), "Seed", 5);
    std::filesystem::permissions(profile(), kReadOnly);
    // The temporary store is destroyed at the end of this statement, leaving its side files behind
    // for the next open.
    PreferenceStore::open(profile());
    const auto leftover = std::filesystem::status(beside(profile(), "-shm")).permissions();
    // Only the profile's mode is restored. The side files stay read-only, which is the state the
    // next open has to cope with.
    std::filesystem::permissions(profile(), kWritable);

    CapturingLogSink log;
    auto store = PreferenceStore::open(profile());
    store.SetInt("Seed", 6);
    store.Save();
    const std::string mode = modeName(store.mode());
    // Counted before the profile is opened again below, so only the first store's errors are
    // included.
    const int errors = errorCount(log);
    report("leftover=" + std::to_string(leftover == kReadOnly) + " mode=" + mode +
           " errors=" + std::to_string(errors) +
           " reopened=" + std::to_string(PreferenceStore::open(profile()).GetInt("Seed")));
  };
  EXPECT_EXIT(run(), ::testing::ExitedWithCode(0), "leftover=1 mode=Persistent errors=0 reopened=6");
}

// A side file of another account cannot be given the profile's mode back: the player is told what to do,
// and the profile is still read.
TEST_F(PlayerProfile, SaysWhatToDoWhenALeftoverSideFileCannotBeMadeWritable) {
  // Only root can create a file as one account and then continue as another.
  if (geteuid() != 0) GTEST_SKIP() << "needs root, to leave a side file of another account";
  saveInt(profile(), "Seed", 5);
  // Root created this file, so it must be handed over separately; the index written next stays
  // root's.
  lendToPlayer(profile());
  const auto index = beside(profile(), "-shm");
  writeBytes(index, "");
  // The player can read this index but not write it, and changing its mode takes its owner or
  // root.
  std::filesystem::permissions(index, kReadOnly);

  const auto run = [this, &index] {
    becomePlayer();
    CapturingLogSink log;
    auto store = PreferenceStore::open(profile());
    const std::string advice = index.string() + " cannot be written and its mode cannot be changed";
    // lines=1 with advice=1 means the advice is the only line logged, with no second warning
    // beside it.
    report("mode=" + std::string(modeName(store.mode())) + " seed=" + std::to_string(store.GetInt("Seed")) +
           " advice=" + std::to_string(log.count(advice)) + " lines=" + std::to_string(log.lines().size()));
  };
  EXPECT_EXIT(run(), ::testing::ExitedWithCode(0), "mode=ReadOnly seed=5 advice=1 lines=1");
}

}  // namespace
}  // namespace platform
