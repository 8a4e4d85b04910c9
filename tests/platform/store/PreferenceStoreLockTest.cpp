/*
 * Checks how a preference store behaves while another SQLite connection locks its profile. The
 * fixture saves level 1, then a LockHolder takes either a write lock or one that also shuts out
 * readers. Tests release it during the store's wait or after a 20 ms wait has run out. They then
 * save again and reopen the profile to see what reached the disk.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/log/DebugLog.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/TestFiles.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

/// Blocks writers; in WAL mode readers carry on.
constexpr const char* kWriteLock = "BEGIN EXCLUSIVE";
/// Blocks readers as well, until the connection closes.
constexpr const char* kReadAndWriteLock = "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT";

/// Another program's connection to the profile, holding a lock from construction until release().
class LockHolder {
 public:
  // Failures are recorded with ADD_FAILURE because the fatal ASSERT macros return and cannot be
  // used in a constructor. If opening fails, message stays null and the text comes from the
  // connection.
  LockHolder(const std::filesystem::path& file, const char* lock) {
    char* message = nullptr;
    if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK || sqlite3_exec(db_, lock, nullptr, nullptr, &message))
      ADD_FAILURE() << "cannot lock " << file << ": " << (message ? message : sqlite3_errmsg(db_));
    sqlite3_free(message);
  }
  // The thread is joined first because it changes db_ too, and destroying a joinable std::thread
  // ends the program. Releasing again afterwards is harmless.
  ~LockHolder() {
    if (releaser_.joinable()) releaser_.join();
    release();
  }
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;

  // Closing the connection rolls back its open transaction and drops its locks. With db_ null, a
  // repeated call does nothing, as sqlite3_close accepts null.
  void release() {
    sqlite3_close(db_);
    db_ = nullptr;
  }
  /// Releases the lock from another thread, while this one waits for it.
  void releaseAfter(std::chrono::milliseconds delay) {
    // The thread keeps a pointer to this object, so the holder must stay in place until the join;
    // it can be neither copied nor moved.
    releaser_ = std::thread([this, delay] {
      std::this_thread::sleep_for(delay);
      release();
    });
  }

 private:
  sqlite3* db_ = nullptr;
  std::thread releaser_;
};

class PreferenceStoreLockTest : public ::testing::Test {
 protected:
  // The local store is gone before a test body starts, so it does not compete with the LockHolder.
  PreferenceStoreLockTest() {
    auto store = PreferenceStore::open(profile());
    store.SetInt("level", 1);
    store.Save();
  }
  std::filesystem::path profile() const { return folder_.path() / "profile.db"; }

  TemporaryFolder folder_;
};

// The lock is released well within the store's wait, which is what a backup tool's short lock needs.
TEST_F(PreferenceStoreLockTest, ABriefLockIsWaitedFor) {
  struct Case {
    const char* name;
    const char* lock;
  };
  for (const Case& c :
       {Case{"write lock, at a save", kWriteLock}, Case{"read lock, at opening", kReadAndWriteLock}}) {
    SCOPED_TRACE(c.name);
    CapturingLogSink log;
    // Declared outside the block so that the store can be examined after the holder is gone.
    std::optional<PreferenceStore> store;
    {
      LockHolder other(profile(), c.lock);
      // Readers pass a write lock, so this store opens at once and its save does the waiting. In
      // the other case the store opens only after the release timer has started, so the opening
      // waits.
      if (c.lock == kWriteLock) store = PreferenceStore::open(profile());
      other.releaseAfter(100ms);
      if (!store) store = PreferenceStore::open(profile());
      // Each case adds one to the stored level, taking it from 1 to 2 and then 3, so a lost save
      // would show at the end.
      store->SetInt("level", store->GetInt("level") + 1);
      store->Save();
    }
    EXPECT_EQ(store->mode(), PersistenceMode::Persistent);
    EXPECT_FALSE(store->hasUnsavedChanges());
    EXPECT_EQ(log.lines().size(), 1u) << "only the line that says the profile loaded";
  }
  EXPECT_EQ(PreferenceStore::open(profile()).GetInt("level"), 3);
}

TEST_F(PreferenceStoreLockTest, ChangesOutlastALongWriteLockAndTheLastSaveSaysWhenTheyAreLost) {
  // The short wait makes each blocked save give up quickly. The sink comes after the opening and
  // so misses its log line.
  auto store = PreferenceStore::open(profile(), 20ms);
  CapturingLogSink log;
  {
    LockHolder other(profile(), kWriteLock);
    store.SetInt("level", 2);
    // Three failed saves must produce one log line, not one per frame.
    for (int frame = 0; frame < 3; ++frame) store.Save();
    EXPECT_TRUE(store.hasUnsavedChanges());
    EXPECT_EQ(log.count("saving failed (database is locked)"), 1);
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(log.count("unsaved changes are lost (database is locked)"), 1);
  }
  // The change stayed in memory despite the failed Flush, so the next save can still write it.
  store.Save();
  EXPECT_FALSE(store.hasUnsavedChanges());
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(PreferenceStore::open(profile()).GetInt("level"), 2);
}

TEST_F(PreferenceStoreLockTest, AProfileLockedPastTheWaitIsReadAndSavedOnceItIsFree) {
  // Held by pointer so the lock can be dropped in the middle of the test.
  auto holder = std::make_unique<LockHolder>(profile(), kReadAndWriteLock);
  CapturingLogSink log;
  auto store = PreferenceStore::open(profile(), 20ms);
  EXPECT_EQ(store.mode(), PersistenceMode::Waiting);
  EXPECT_EQ(log.count("is locked by another program (database is locked)"), 1);
  store.SetInt("coins", 30);
  store.Save();
  EXPECT_FALSE(store.Flush()) << "the change would be lost if the game ended now";

  holder.reset();
  // This one save both reads the profile, bringing in level 1, and writes the coins set while
  // waiting.
  store.Save();
  EXPECT_EQ(store.mode(), PersistenceMode::Persistent);
  EXPECT_EQ(store.GetInt("level"), 1);
  EXPECT_EQ(store.GetInt("coins"), 30);
  EXPECT_FALSE(store.hasUnsavedChanges());
  const auto reopened = PreferenceStore::open(profile());
  EXPECT_EQ(reopened.GetInt("level"), 1);
  EXPECT_EQ(reopened.GetInt("coins"), 30);
}

// Changes made while the profile could not be read come from defaults (a kill added to 0, not to the
// player's 51), so they must not overwrite what the file holds; only a deliberate erase does.
TEST_F(PreferenceStoreLockTest, WhileWaitingTheSavedValuesWinOverChangesMadeBlind) {
  {
    auto store = PreferenceStore::open(profile());
    store.SetInt("kills", 51);
    store.Save();
  }
  const struct Case {
    const char* name;
    void (*change)(PreferenceStore&);
    // Empty means that the key must be absent afterwards.
    std::optional<int> kills;
    bool levelKept;
    bool newKeyKept;
  } cases[] = {
      {"a value derived from a default", [](PreferenceStore& s) { s.SetInt("kills", s.GetInt("kills") + 1); },
       51, true, true},
      {"a key deleted", [](PreferenceStore& s) { s.DeleteKey("kills"); }, 51, true, true},
      {"everything erased", [](PreferenceStore& s) { s.DeleteAll(); }, std::nullopt, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto holder = std::make_unique<LockHolder>(profile(), kReadAndWriteLock);
    auto store = PreferenceStore::open(profile(), 20ms);
    // The file has no bonus, so this blind change conflicts with nothing and is kept unless
    // everything is erased.
    store.SetInt("bonus", 3);
    c.change(store);
    holder.reset();
    store.Save();
    const auto reopened = PreferenceStore::open(profile());
    // HasKey tells a missing key from a stored number, which GetInt's default would hide.
    EXPECT_EQ(reopened.HasKey("kills") ? std::optional(reopened.GetInt("kills")) : std::nullopt, c.kills);
    EXPECT_EQ(reopened.HasKey("level"), c.levelKept);
    EXPECT_EQ(reopened.HasKey("bonus"), c.newKeyKept);
    // Only bonus needs removing, as kills and level kept their values. The erasing case leaves
    // nothing to restore, so it has to stay last.
    if (c.kills) {
      // Put the profile back for the next case.
      auto again = PreferenceStore::open(profile());
      again.DeleteKey("bonus");
      again.Save();
    }
  }
}

}  // namespace
}  // namespace platform
