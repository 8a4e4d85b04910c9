#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/store/PreferenceValue.h"

namespace platform {

class PreferenceFile;
struct LoadedProfile;

enum class PersistenceMode {
  Persistent,  ///< Save() writes changes to the profile file
  ReadOnly,    ///< values came from a file that must not be written; changes live in memory only
  MemoryOnly,  ///< there is no file; changes live in memory only
  Waiting,     ///< the file was locked by another program past the wait; every Save() tries to read it
               ///< again, then applies the changes made meanwhile on top of its values and writes them
};

/// The player's preferences: 32-bit ints, floats and texts under case-sensitive keys. Reads come from
/// memory; changes are collected and written to a SQLite profile in one transaction per Save().
///
/// The engine opens the profile at boot, install()s it as current() and calls Save() at the end of
/// every frame, on pause, on scene load and on quit. Use from the game thread only.
class PreferenceStore {
 public:
  /// How long opening, a first save attempt and Flush() wait for a lock another program holds on the
  /// file (a second game, a backup tool) before giving up for now. A save that failed is retried by the
  /// next frames without waiting, so a long lock costs the game one such stall, not one per frame.
  static constexpr std::chrono::milliseconds kLockWait{1000};

  /// A store without a file.
  PreferenceStore();

  /// Loads every value of `file`, creating the file and its folder when missing. Never fails: a damaged
  /// file is moved aside (see moveDamagedFileAside) and replaced by a new one holding every value that
  /// could still be read from it; a file that cannot be written is read and left alone (ReadOnly); a
  /// file still locked after `lockWait`, or on a full disk, is read later (Waiting); with no usable file
  /// at all the store is MemoryOnly. Each case logs one line.
  static PreferenceStore open(const std::filesystem::path& file,
                              std::chrono::milliseconds lockWait = kLockWait);

  /// The player's profile: $XDG_DATA_HOME/squadfire/profile.db, else
  /// $HOME/.local/share/squadfire/profile.db, else ./squadfire-profile.db.
  static std::filesystem::path defaultLocation();

  /// The store the engine installed at boot; before that (or after nullptr was installed) a memory-only
  /// store, so early callers work but nothing they set is kept.
  static PreferenceStore& current();
  /// Makes `store` current; nullptr goes back to the memory-only one. A store uninstalls itself when
  /// destroyed, and moving the installed store installs the new object.
  static void install(PreferenceStore* store);

  ~PreferenceStore();
  PreferenceStore(PreferenceStore&& other) noexcept;
  PreferenceStore& operator=(PreferenceStore&& other) noexcept;
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  /// A key holding a value of another type reads as the default.
  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  bool HasKey(std::string_view key) const;

  /// Setting the value a key already holds (same type, same bits) is free: nothing becomes pending.
  void SetInt(std::string_view key, std::int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Commits every pending change in one transaction; with nothing pending, or without a writable file,
  /// it does no I/O (except a try to read a Waiting file). When the profile's path no longer names the
  /// open file (deleted or replaced), every value is written to a new file there, with a warning. After a
  /// failed commit the changes stay pending for the next call; the first failure in a row logs an error.
  void Save();
  /// The last save, before quitting: Save() waiting up to the lock wait. False, with an error logged,
  /// when changes meant for the file are still unsaved (they are lost when the process ends). A
  /// ReadOnly or MemoryOnly store returns true: it warned when it was opened.
  bool Flush();

  PersistenceMode mode() const { return mode_; }
  bool hasUnsavedChanges() const { return !pending_.empty(); }
  /// Transactions committed so far.
  std::uint64_t commitCount() const { return commitCount_; }

 private:
  void load(const std::filesystem::path& file);
  void openFile(const std::filesystem::path& file, std::chrono::milliseconds lockWait);
  void attach(const std::filesystem::path& file, LoadedProfile&& loaded);
  void waitForFile(const std::filesystem::path& file, const std::string& reason, const std::string& problem);
  bool rewriteToNewFile(std::chrono::milliseconds lockWait);
  void keepSalvaged(PreferenceMap salvaged);
  PreferenceMap withPendingChanges(PreferenceMap stored) const;
  void recoverFromDamage(const std::filesystem::path& file, const std::string& reason);
  void saveWaitingAtMost(std::chrono::milliseconds lockWait);
  void markChanged(std::string_view key);
  void reportFailedSave(const std::string& reason);

  PreferenceMap values_;
  PendingChanges pending_;
  std::unique_ptr<PreferenceFile> file_;
  PersistenceMode mode_ = PersistenceMode::MemoryOnly;
  std::filesystem::path path_;        ///< where the profile lives
  std::filesystem::path waitingFor_;  ///< the locked file, while Waiting
  std::chrono::milliseconds lockWait_ = kLockWait;
  bool leftOutRows_ = false;  ///< the file holds rows this version could not read
  std::string lastFailure_;   ///< why the last save failed
  std::uint64_t commitCount_ = 0;
  int failedSavesInARow_ = 0;
};

}  // namespace platform
