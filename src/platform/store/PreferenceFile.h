#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "platform/store/PreferenceValue.h"
#include "platform/store/SqliteDatabase.h"

namespace platform {

/// The file is not a readable profile: a damaged database, or a file of another program.
class DamagedProfileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class PreferenceFile;

/// What reading a profile file yields.
struct LoadedProfile {
  PreferenceMap values;
  std::unique_ptr<PreferenceFile> writer;  ///< null when the file must not be written
  std::string readOnlyReason;              ///< why there is no writer
  bool leftOutRows = false;                ///< the file holds rows this version cannot read
};

/// The profile file on disk. Its format must stay readable by every later version of the game:
///
///   PRAGMA user_version = 1;
///   CREATE TABLE preferences(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);
///
///   kind 1: value is an INTEGER in the 32-bit signed range
///   kind 2: value is a REAL holding a 32-bit float exactly, or NULL for NaN (SQLite stores NaN as NULL)
///   kind 3: value is TEXT, kept byte for byte
///
/// Rows that do not follow this are left out when loading; a writable file moves them, unchanged, into
///
///   CREATE TABLE preferences_set_aside(key NOT NULL, kind, value);
///
/// so that a later write of the same key cannot overwrite them (erasing the whole profile drops them).
/// A file with a higher user_version was written by a newer game and is only read, never written.
///
/// The log is checkpointed every 64 pages and kept at most that long (about 260 KB), and a commit that
/// finds the disk full folds the log into the file, truncates it and tries once more.
///
/// The file uses a write-ahead log with synchronous=NORMAL: a commit costs no fsync, a killed process
/// loses at most the transaction in flight, and the file is never left half-written.
///
/// A file that can be read but not written (its own mode, a read-only folder, a newer format, a side file
/// that stays read-only) is read without a writer. Side files (-wal, -shm) that an earlier read-only run
/// left with the read-only mode get the main file's mode back once the main file is writable.
class PreferenceFile {
 public:
  /// Opens `file`, creating it when missing, and reads every value, waiting up to `lockWait` for a lock
  /// held elsewhere. Throws DamagedProfileError when the file is not a readable profile, and SqliteError
  /// when it cannot be opened or read at all (meansLocked() when still locked after the wait).
  static LoadedProfile load(const std::filesystem::path& file, std::chrono::milliseconds lockWait);

  /// How long commit() waits for a lock held elsewhere.
  void setLockWait(std::chrono::milliseconds wait) { db_.setLockWait(wait); }

  ~PreferenceFile();
  PreferenceFile(const PreferenceFile&) = delete;
  PreferenceFile& operator=(const PreferenceFile&) = delete;

  /// Every value that can still be read from a damaged profile, in a table scan that stops at the first
  /// damaged page. Reads a private copy, so the damaged file and its log stay as they were.
  static PreferenceMap salvage(const std::filesystem::path& damaged);

  /// Writes `changes` in one transaction, with the values they now have in `values`. On failure the
  /// transaction is rolled back and SqliteError thrown.
  void commit(const PendingChanges& changes, const PreferenceMap& values);

  /// False once the path no longer names the file this writer has open (deleted or replaced): commits
  /// would then go to a file nobody will ever read.
  bool isStillAtItsPath() const;

 private:
  PreferenceFile(SqliteDatabase db, std::filesystem::path file);
  void writeTransaction(const PendingChanges& changes, const PreferenceMap& values);
  static LoadedProfile loadUnchecked(const std::filesystem::path& file, std::chrono::milliseconds lockWait);
  void write(std::string_view key, const PreferenceValue& value);
  void rollbackQuietly() noexcept;

  SqliteDatabase db_;
  std::filesystem::path file_;
  std::optional<std::pair<dev_t, ino_t>> identity_;
  SqliteStatement begin_;
  SqliteStatement commit_;
  SqliteStatement rollback_;
  SqliteStatement upsert_;
  SqliteStatement deleteKey_;
  SqliteStatement deleteAll_;
  SqliteStatement dropSetAside_;
};

}  // namespace platform
