/*
 * Checks that a preference store keeps its values when the storage under it fails: the file
 * vanishes or is swapped during a run, a row cannot be read, or the disk fills up. Where values
 * should survive, a second store opened on the same path reads them back, so memory alone cannot
 * pass for the file. Writer and checker share a round number, which makes values left over from an
 * earlier save show up. The disk tests run on a small tmpfs mounted inside the test's temporary
 * folder and skip when the mount fails.
 */
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/log/DebugLog.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/TestFiles.h"

namespace platform {
namespace {

constexpr int kValues = 40;

// Ties every value to the round: round 7 makes value3 7003 and name 200 times 'h'. With i below
// 1000 no number occurs in two rounds, while the letter repeats after 26.
void setEveryValue(PreferenceStore& store, int round) {
  for (int i = 0; i < kValues; ++i) store.SetInt("value" + std::to_string(i), round * 1000 + i);
  store.SetString("name", std::string(200, static_cast<char>('a' + round % 26)));
}

void expectEveryValue(const PreferenceStore& store, int round) {
  SCOPED_TRACE("round " + std::to_string(round));
  // The default of -1 equals no expected number, so a missing key fails too.
  for (int i = 0; i < kValues; ++i)
    EXPECT_EQ(store.GetInt("value" + std::to_string(i), -1), round * 1000 + i);
  EXPECT_EQ(store.GetString("name"), std::string(200, static_cast<char>('a' + round % 26)));
}

struct GoneCase {
  const char* name;
  // Runs after a save, while the store still has the file open.
  std::function<void(const std::filesystem::path& file)> takeAway;
};

const GoneCase kGoneCases[] = {
    // What a cleaner that knows nothing of side files does: -wal and -shm stay behind.
    {"FileDeleted", [](const std::filesystem::path& file) { std::filesystem::remove(file); }},
    {"FolderDeleted",
     [](const std::filesystem::path& file) { std::filesystem::remove_all(file.parent_path()); }},
    {"FileReplaced",
     [](const std::filesystem::path& file) {
       // A complete database takes over the path, so the file is still there by name but is not
       // the one the running store opened.
       const auto other = file.parent_path() / "other.db";
       auto store = PreferenceStore::open(other);
       store.SetInt("stranger", 1);
       store.Save();
       std::filesystem::rename(other, file);
     }},
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the struct's
// bytes.
void PrintTo(const GoneCase& c, std::ostream* out) {
  *out << c.name;
}

class GoneProfile : public ::testing::TestWithParam<GoneCase> {
 protected:
  // Sits one folder down, so that FolderDeleted can remove the parent while folder_ itself stays.
  std::filesystem::path profile() const { return folder_.path() / "player" / "profile.db"; }

  TemporaryFolder folder_;
};

TEST_P(GoneProfile, EveryValueIsWrittenAgainToANewFileWithAWarning) {
  auto store = PreferenceStore::open(profile());
  setEveryValue(store, 1);
  store.Save();
  GetParam().takeAway(profile());

  CapturingLogSink log;
  store.SetInt("value0", 1000);  // unchanged values still count: only one key is pending
  store.SetInt("level", 3);
  ASSERT_TRUE(store.Flush());
  EXPECT_TRUE(log.contains("was deleted or replaced while the game ran"));

  const auto reopened = PreferenceStore::open(profile());
  EXPECT_EQ(reopened.mode(), PersistenceMode::Persistent);
  // The 40 numbers and the name must be in the new file although level was the only change
  // waiting.
  expectEveryValue(reopened, 1);
  EXPECT_EQ(reopened.GetInt("level"), 3);
  EXPECT_FALSE(reopened.HasKey("stranger")) << "the running game's profile replaces what was put there";
  // SQLite answers with the single row ok for a sound file; a stale log mixed into the new file
  // could show here.
  EXPECT_EQ(querySql(profile(), "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
}

INSTANTIATE_TEST_SUITE_P(Cases, GoneProfile, ::testing::ValuesIn(kGoneCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(PreferenceStoreLoss, ANewFileThatCannotBeMadeLeavesTheChangesUnsaved) {
  const TemporaryFolder folder;
  const auto file = folder.path() / "player" / "profile.db";
  auto store = PreferenceStore::open(file);
  store.SetInt("level", 2);
  store.Save();
  std::filesystem::remove_all(file.parent_path());
  // A plain file takes the folder's path, so neither the folder nor a database below it can be
  // created.
  writeBytes(file.parent_path(), "a file where the folder was");

  CapturingLogSink log;
  store.SetInt("level", 3);
  EXPECT_FALSE(store.Flush()) << "the runner turns this into exit 3";
  EXPECT_TRUE(log.contains("is gone and a new file cannot be made there"));
}

TEST(PreferenceStoreLoss, UnreadableRowsAreKeptUnderTheirKeySetAside) {
  const TemporaryFolder folder;
  const auto file = folder.path() / "profile.db";
  {
    auto store = PreferenceStore::open(file);
    store.SetInt("good", 1);
    store.Save();
  }
  runSql(file, "INSERT INTO preferences(key, kind, value) VALUES ('bad', 9, 'from a newer game')");

  auto store = PreferenceStore::open(file);
  // The store left the row of kind 9 out when it loaded, so to the game this key is new. Saving it
  // must move the old row to the other table instead of overwriting it.
  store.SetInt("bad", 5);
  store.Save();
  EXPECT_EQ(querySql(file, "SELECT key, kind, value FROM preferences_set_aside"),
            std::vector<std::string>{"bad|9|from a newer game"});
  EXPECT_EQ(PreferenceStore::open(file).GetInt("bad"), 5);
}

// A tmpfs of a fixed size stands in for a phone's nearly full storage. Mounting needs root (CI runs as
// root on a fresh machine); elsewhere the tests skip.
class SmallDisk {
 public:
  explicit SmallDisk(const std::filesystem::path& where, const char* size) : where_(where) {
    // A mount needs an existing folder to sit on.
    std::filesystem::create_directories(where_);
    const std::string options = std::string("size=") + size;
    if (::mount("squadfire-test", where_.c_str(), "tmpfs", 0, options.c_str()) == 0) {
      mounted_ = true;
    } else {
      // errno is read at once, before another call can change it. The text ends up in the skip
      // message.
      why_ = std::strerror(errno);
    }
  }
  ~SmallDisk() {
    // MNT_DETACH takes the mount out of the tree even while files on it are open.
    if (mounted_) ::umount2(where_.c_str(), MNT_DETACH);
  }
  // A copy would unmount the same folder a second time.
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool mounted() const { return mounted_; }
  const std::string& whyNot() const { return why_; }

  /// Fills the disk with a file of its own until no byte is left, or until `leave` bytes are left.
  void fill(std::size_t leave = 0) const {
    std::ofstream filler(where_ / "filler", std::ios::binary | std::ios::app);
    const std::string block(4096, 'f');
    // Each block is flushed because space() counts only what has reached the file system. A
    // refused write ends the loop as well. With leave at 300 * 1024 it stops once 307200 bytes or
    // fewer are free.
    while (std::filesystem::space(where_).available > leave && filler.write(block.data(), block.size())) {
      filler.flush();
    }
  }
  void makeRoom() const { std::filesystem::remove(where_ / "filler"); }

 private:
  std::filesystem::path where_;
  bool mounted_ = false;
  std::string why_;
};

class FullDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!disk_.mounted()) GTEST_SKIP() << "cannot mount a small tmpfs (" << disk_.whyNot() << "); needs root";
  }
  std::filesystem::path profile() const { return folder_.path() / "disk" / "profile.db"; }
  void expectWaitingUntilThereIsRoom(bool existing);

  TemporaryFolder folder_;
  // Declared after folder_, so it is destroyed first and the tmpfs is unmounted before the folder
  // around it goes.
  SmallDisk disk_{folder_.path() / "disk", "1m"};
};

// The profile is a few KB, but an unbounded log grows toward 4 MB between checkpoints.
TEST_F(FullDisk, AFewHundredKilobytesFreeKeepEveryValue) {
  disk_.fill(300 * 1024);
  auto store = PreferenceStore::open(profile());
  // The log takes whole pages, so at 4096 bytes each, 400 saves would write over 1.6 MB if its
  // space were not reused.
  for (int round = 1; round <= 400; ++round) {
    setEveryValue(store, round);
    store.Save();
  }
  ASSERT_TRUE(store.Flush());
  expectEveryValue(PreferenceStore::open(profile()), 400);
}

TEST_F(FullDisk, ASaveThatFindsTheDiskFullGivesBackTheLogsSpaceAndSaves) {
  auto store = PreferenceStore::open(profile());
  for (int round = 1; round <= 6; ++round) {
    setEveryValue(store, round);
    store.Save();
  }
  disk_.fill();
  setEveryValue(store, 7);
  store.Save();
  // Checked before makeRoom, so the save must have succeeded while the disk was still full.
  EXPECT_FALSE(store.hasUnsavedChanges());
  disk_.makeRoom();
  expectEveryValue(PreferenceStore::open(profile()), 7);
}

TEST_F(FullDisk, AtLaunchIsRetriedLikeALockedFile) {
  for (const bool existing : {false, true}) {
    SCOPED_TRACE(existing ? "a profile saved before" : "a new profile");
    expectWaitingUntilThereIsRoom(existing);
  }
}

void FullDisk::expectWaitingUntilThereIsRoom(bool existing) {
  // Clears what the first run left, or level would be there before the second begins. Removing a
  // missing file is no error.
  std::filesystem::remove(profile());
  if (existing) {
    auto before = PreferenceStore::open(profile());
    before.SetInt("kills", 9);
    before.Save();
  }
  disk_.fill();
  CapturingLogSink log;
  auto store = PreferenceStore::open(profile(), std::chrono::milliseconds(0));
  EXPECT_EQ(store.mode(), PersistenceMode::Waiting);
  EXPECT_TRUE(log.contains("the disk is full"));
  store.SetInt("level", 4);
  store.Save();
  EXPECT_TRUE(store.hasUnsavedChanges());

  disk_.makeRoom();
  // The same store has to recover here, without being opened again.
  store.Save();
  EXPECT_EQ(store.mode(), PersistenceMode::Persistent);
  EXPECT_FALSE(store.hasUnsavedChanges());
  const auto reopened = PreferenceStore::open(profile());
  EXPECT_EQ(reopened.GetInt("level"), 4);
  // Finding 9 shows that the change made while waiting was added to the old file's values and did
  // not replace them.
  EXPECT_EQ(reopened.GetInt("kills"), existing ? 9 : 0);
}

}  // namespace
}  // namespace platform
