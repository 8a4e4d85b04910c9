/*
 * Keeps profile values in memory and writes their changes to the profile file on request. Getters
 * read only the map; setters and deletions change it and record what changed as pending. Save and
 * Flush share one path, which first retries a file that could not be read yet, then replaces one
 * that vanished, and commits the pending changes last. The mode steers this: a Persistent store is
 * written, a Waiting one is reopened at each save, and the others keep changes in memory only.
 * Pending changes are dropped only after a successful commit, so a failed save can be repeated.
 */
#include "platform/store/PreferenceStore.h"

#include <bit>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <utility>
#include <variant>

#include "platform/log/DebugLog.h"
#include "platform/store/DamagedFile.h"
#include "platform/store/PreferenceFile.h"

namespace platform {

namespace {

// Not owned. The store's move assignment and destructor keep it pointing at a live store or null.
PreferenceStore* installedStore = nullptr;

// Null both for a missing key and for a key of another type, so GetInt on a stored float yields
// the default although HasKey is true. The pointer leads into the map and is good only until the
// map changes.
template <typename T>
const T* findValue(const PreferenceMap& values, std::string_view key) {
  const auto found = values.find(key);
  return found != values.end() ? std::get_if<T>(&found->second) : nullptr;
}

// A different stored type counts as different: SetInt of 1 over a stored 1.0f is a change and
// turns the value into an integer.
bool holds(const PreferenceValue& stored, std::int32_t value) {
  const auto* held = std::get_if<std::int32_t>(&stored);
  return held != nullptr && *held == value;
}

// Compares bits, so that NaN equals itself and -0 differs from 0.
bool holds(const PreferenceValue& stored, float value) {
  const auto* held = std::get_if<float>(&stored);
  return held != nullptr && std::bit_cast<std::uint32_t>(*held) == std::bit_cast<std::uint32_t>(value);
}

bool holds(const PreferenceValue& stored, std::string_view value) {
  const auto* held = std::get_if<std::string>(&stored);
  return held != nullptr && *held == value;
}

// Stores `value` under `key`; false when the key already held exactly that value.
template <typename Stored, typename Value>
bool assign(PreferenceMap& values, std::string_view key, const Value& value) {
  const auto found = values.find(key);
  if (found == values.end()) {
    // Naming the alternative is what lets a string_view build the std::string; the variant would
    // not convert it by itself.
    values.emplace(std::string(key), PreferenceValue(std::in_place_type<Stored>, value));
    return true;
  }
  if (holds(found->second, value)) return false;
  found->second.template emplace<Stored>(value);
  return true;
}

void warnReadOnly(const std::filesystem::path& file, const std::string& reason) {
  DebugLog::warning("profile " + file.string() + " is read-only (" + reason + "); changes will not be saved");
}

}  // namespace

PreferenceStore::PreferenceStore() = default;

PreferenceStore PreferenceStore::open(const std::filesystem::path& file, std::chrono::milliseconds lockWait) {
  PreferenceStore store;
  // Must be set before load, which uses it as the wait for the first opening.
  store.lockWait_ = lockWait;
  store.load(file);
  return store;
}

std::filesystem::path PreferenceStore::defaultLocation() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // An unset, empty or relative value is skipped: with "data" the result comes from HOME instead.
  if (dataHome != nullptr && std::filesystem::path(dataHome).is_absolute()) {
    return std::filesystem::path(dataHome) / "squadfire" / "profile.db";
  }
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0')
    return std::filesystem::path(home) / ".local/share/squadfire/profile.db";
  // With neither variable usable, the profile is looked for in the working directory.
  return "squadfire-profile.db";
}

PreferenceStore& PreferenceStore::current() {
  // Used while no store is installed. Values set on it stay there and are not carried over to a
  // store installed later.
  static PreferenceStore fallback;
  return installedStore != nullptr ? *installedStore : fallback;
}

void PreferenceStore::install(PreferenceStore* store) {
  installedStore = store;
}

PreferenceStore::~PreferenceStore() {
  // The check matters for moved-from stores, whose destruction must not unhook the installed one.
  // Pending changes are not written here, so call Flush before.
  if (installedStore == this) installedStore = nullptr;
}

PreferenceStore::PreferenceStore(PreferenceStore&& other) noexcept {
  *this = std::move(other);
}

PreferenceStore& PreferenceStore::operator=(PreferenceStore&& other) noexcept {
  if (this == &other) return *this;
  values_ = std::exchange(other.values_, {});
  pending_ = std::exchange(other.pending_, {});
  file_ = std::move(other.file_);
  // The writer has moved away, so the source may not stay Persistent: its next save would take the
  // missing writer for a vanished file and try to make a new one.
  mode_ = std::exchange(other.mode_, PersistenceMode::MemoryOnly);
  waitingFor_ = std::exchange(other.waitingFor_, {});
  path_ = std::exchange(other.path_, {});
  lockWait_ = other.lockWait_;
  leftOutRows_ = std::exchange(other.leftOutRows_, false);
  lastFailure_ = std::exchange(other.lastFailure_, {});
  commitCount_ = other.commitCount_;
  failedSavesInARow_ = other.failedSavesInARow_;
  // An installed store stays reachable through current() after being moved.
  if (installedStore == &other) installedStore = this;
  return *this;
}

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
  const auto* value = findValue<std::int32_t>(values_, key);
  return value != nullptr ? *value : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  const auto* value = findValue<float>(values_, key);
  return value != nullptr ? *value : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const auto* value = findValue<std::string>(values_, key);
  return value != nullptr ? *value : std::string(defaultValue);
}

bool PreferenceStore::HasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) {
  if (assign<std::int32_t>(values_, key, value)) markChanged(key);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
  if (assign<float>(values_, key, value)) markChanged(key);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  if (assign<std::string>(values_, key, value)) markChanged(key);
}

void PreferenceStore::DeleteKey(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  values_.erase(found);
  // The key is recorded although its value is gone; without that the next commit would not know
  // about the removal.
  markChanged(key);
}

void PreferenceStore::DeleteAll() {
  // Rows this version cannot read, or a file not read yet, are part of the profile too.
  if (values_.empty() && !leftOutRows_ && mode_ != PersistenceMode::Waiting) return;
  values_.clear();
  // Erasing everything supersedes earlier changes. Setting a, erasing all, then setting b leaves
  // clearAll with only b in the keys.
  pending_.keys.clear();
  pending_.clearAll = true;
}

void PreferenceStore::Save() {
  // A lock that outlasted one wait is retried without waiting, so it stalls one frame, not every frame.
  const bool retrying = failedSavesInARow_ > 0 || mode_ == PersistenceMode::Waiting;
  saveWaitingAtMost(retrying ? std::chrono::milliseconds(0) : lockWait_);
}

// Waits the full time even after failures, unlike Save. True also when the store is read-only or
// memory-only, since no change there was meant for the file; false means changes for the file are
// still unsaved.
bool PreferenceStore::Flush() {
  saveWaitingAtMost(lockWait_);
  const bool forTheFile = mode_ == PersistenceMode::Persistent || mode_ == PersistenceMode::Waiting;
  if (!forTheFile || pending_.empty()) return true;
  DebugLog::error("profile: unsaved changes are lost (" + lastFailure_ + ")");
  return false;
}

void PreferenceStore::saveWaitingAtMost(std::chrono::milliseconds lockWait) {
  // The path is passed as a copy because attach clears waitingFor_ while still using its argument.
  // If the opening succeeds, the mode becomes Persistent and the same call goes on to commit.
  if (mode_ == PersistenceMode::Waiting) openFile(std::filesystem::path(waitingFor_), lockWait);
  if (mode_ != PersistenceMode::Persistent || pending_.empty()) return;
  // The writer is null here after an earlier rewrite failed; the mode stayed Persistent, so each
  // save tries again.
  if (!file_ || !file_->isStillAtItsPath()) {
    if (!rewriteToNewFile(lockWait)) return;
  }
  file_->setLockWait(lockWait);
  try {
    file_->commit(pending_, values_);
  } catch (const std::exception& failure) {
    reportFailedSave(failure.what());
    return;
  }
  // Erasing the profile also removed the rows that could not be read.
  if (pending_.clearAll) leftOutRows_ = false;
  pending_.clear();
  ++commitCount_;
  if (failedSavesInARow_ > 0) {
    DebugLog::info("profile saved again after " + std::to_string(failedSavesInARow_) + " failed attempts");
    failedSavesInARow_ = 0;
  }
}

// The profile was deleted or replaced under the running game (a cleaner, a sync tool, a player tidying
// up). The store holds every value, so all of them go to a new file at the profile's path.
bool PreferenceStore::rewriteToNewFile(std::chrono::milliseconds lockWait) {
  file_.reset();  // closing lets SQLite remove the log and index of the file that is gone
  try {
    if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path());
    LoadedProfile fresh = PreferenceFile::load(path_, lockWait);
    if (!fresh.writer) throw std::runtime_error(fresh.readOnlyReason);
    file_ = std::move(fresh.writer);
  } catch (const std::exception& failure) {
    reportFailedSave(path_.string() + " is gone and a new file cannot be made there: " + failure.what());
    return false;
  }
  // Whatever now lies at the path is erased and every value written, not just the recent changes:
  // with 40 values and one pending change, all 40 keys are marked.
  pending_.clearAll = true;
  for (const auto& entry : values_) pending_.keys.insert(entry.first);
  DebugLog::warning("profile " + path_.string() +
                    " was deleted or replaced while the game ran; writing all " +
                    std::to_string(values_.size()) + " values to a new file there");
  return true;
}

void PreferenceStore::load(const std::filesystem::path& file) {
  path_ = file;
  std::error_code folderError;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), folderError);
  if (folderError) {
    warnReadOnly(file, "cannot create its folder: " + folderError.message());
    return;
  }
  openFile(file, lockWait_);
}

// Turns each failure into a mode instead of passing it on: damage leads to recovery, a lock or a
// full disk to Waiting, anything else to MemoryOnly. The general handler must come last, as it
// would catch DamagedProfileError too.
void PreferenceStore::openFile(const std::filesystem::path& file, std::chrono::milliseconds lockWait) {
  try {
    attach(file, PreferenceFile::load(file, lockWait));
  } catch (const DamagedProfileError& damage) {
    recoverFromDamage(file, damage.what());
  } catch (const SqliteError& failure) {
    if (failure.meansLocked()) {
      waitForFile(file, failure.what(), "is locked by another program");
    } else if (failure.meansDiskFull()) {
      waitForFile(file, failure.what(), "cannot be written: the disk is full");
    } else {
      mode_ = PersistenceMode::MemoryOnly;
      warnReadOnly(file, failure.what());
    }
  } catch (const std::exception& failure) {
    mode_ = PersistenceMode::MemoryOnly;
    warnReadOnly(file, failure.what());
  }
}

void PreferenceStore::attach(const std::filesystem::path& file, LoadedProfile&& loaded) {
  const bool wasWaiting = mode_ == PersistenceMode::Waiting;
  // Merges before values_ is replaced, since the old map still holds the values of the pending
  // changes.
  values_ = withPendingChanges(std::move(loaded.values));
  leftOutRows_ = loaded.leftOutRows;
  file_ = std::move(loaded.writer);
  waitingFor_.clear();
  if (file_) {
    mode_ = PersistenceMode::Persistent;
    DebugLog::info("profile " + file.string() + ": " + std::to_string(values_.size()) + " values loaded" +
                   (wasWaiting ? " now that it is no longer locked" : ""));
  } else {
    mode_ = PersistenceMode::ReadOnly;
    warnReadOnly(file, loaded.readOnlyReason);
  }
}

void PreferenceStore::waitForFile(const std::filesystem::path& file, const std::string& reason,
                                  const std::string& problem) {
  lastFailure_ = reason;
  // Later failed attempts only refresh the reason, so the message is logged once per wait and not
  // at every save.
  if (mode_ == PersistenceMode::Waiting) return;
  mode_ = PersistenceMode::Waiting;
  waitingFor_ = file;
  DebugLog::error("profile " + file.string() + " " + problem + " (" + reason +
                  "); its values are not loaded yet: changes are kept in memory, and the profile is read and "
                  "saved as soon as it can be");
}

// Changes made while the file could not be read were made from defaults, not from the player's values
// (one more kill on top of 0, not on top of 51), so what the file holds wins: a blind change survives only
// for a key the file lacks. Erasing the whole profile is a deliberate act and still erases it.
PreferenceMap PreferenceStore::withPendingChanges(PreferenceMap stored) const {
  // After an erase, values_ holds only what was set since, so nothing from the file is merged in.
  if (pending_.clearAll) return values_;
  std::size_t dropped = 0;
  for (const std::string& key : pending_.keys) {
    // The key stays pending, so the next commit just writes the file's own value back.
    if (stored.contains(key)) {
      ++dropped;
      continue;
    }
    const auto found = values_.find(key);
    // A key set and then deleted while waiting is in neither map and adds nothing.
    if (found != values_.end()) stored.insert_or_assign(key, found->second);
  }
  if (dropped > 0) {
    DebugLog::warning("profile: " + std::to_string(dropped) +
                      " change(s) made while it was locked give way to its saved values");
  }
  return stored;
}

void PreferenceStore::recoverFromDamage(const std::filesystem::path& file, const std::string& reason) {
  std::filesystem::path aside;
  try {
    // Moving comes first: it frees the path, so that the load below creates a fresh file there.
    aside = moveDamagedFileAside(file, std::chrono::system_clock::now());
  } catch (const std::filesystem::filesystem_error& failure) {
    DebugLog::error("profile " + file.string() + " is damaged (" + reason + ") and cannot be moved aside (" +
                    failure.what() + "); changes will not be saved");
    return;
  }
  PreferenceMap salvaged = PreferenceFile::salvage(aside);
  DebugLog::error("profile " + file.string() + " is damaged (" + reason + "); moved it to " + aside.string() +
                  " and started a new profile with the " + std::to_string(salvaged.size()) +
                  " values still readable in it");
  // Needs its own handler, because the ones in openFile do not cover code running inside them. A
  // second failure of whatever kind ends in MemoryOnly, so recovery does not repeat itself.
  try {
    attach(file, PreferenceFile::load(file, lockWait_));
  } catch (const std::exception& failure) {
    mode_ = PersistenceMode::MemoryOnly;
    warnReadOnly(file, failure.what());
  }
  keepSalvaged(std::move(salvaged));
}

// What was read from the damaged file is written to the new one at once, not left to the next change.
void PreferenceStore::keepSalvaged(PreferenceMap salvaged) {
  for (auto& [key, value] : salvaged) {
    if (values_.contains(key)) continue;
    // Only marked keys are committed, so a value placed in the map alone would never reach the new
    // file.
    markChanged(key);
    values_.emplace(key, std::move(value));
  }
  // May run inside an outer saveWaitingAtMost, but cannot loop: the mode is no longer Waiting by
  // now. If this commit succeeds, the outer call finds nothing pending and returns.
  saveWaitingAtMost(lockWait_);
}

void PreferenceStore::markChanged(std::string_view key) {
  // Looking up first spares building a std::string for a key that is already pending.
  if (!pending_.keys.contains(key)) pending_.keys.emplace(key);
}

void PreferenceStore::reportFailedSave(const std::string& reason) {
  lastFailure_ = reason;
  // Counts every failure but logs only the first of a row: five failures give one error, and the
  // next success reports five. A count above zero also makes Save stop waiting for locks.
  if (failedSavesInARow_++ == 0) {
    DebugLog::error("profile: saving failed (" + reason +
                    "); changes stay in memory and saving will be retried");
  }
}

}  // namespace platform
