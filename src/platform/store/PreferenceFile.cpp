#include "platform/store/PreferenceFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <limits>
#include <optional>
#include <system_error>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/log/DebugLog.h"

namespace platform {

namespace {

constexpr std::int64_t kFormatVersion = 1;

// The profile is a few dozen KB, so a log of a few dozen pages is plenty; SQLite's default lets it reach
// about 4 MB, which on a nearly full disk stops every save long before the data itself would not fit.
// A save writes two or three pages, and each checkpoint flushes the log and the file to disk: 64 pages
// make that about once a level instead of every few saves.
constexpr int kCheckpointPages = 64;
constexpr std::int64_t kPageBytes = 4096;
// A full log: its header and one frame per page. Cutting the log below that would shrink and regrow the
// file at every checkpoint, and each size change costs the flush of the file's metadata as well.
constexpr std::int64_t kLogBytesKept = 32 + kCheckpointPages * (24 + kPageBytes);

enum class Kind : std::int64_t { Int = 1, Float = 2, Text = 3 };

enum class Contents { Empty, Current, Newer };

std::int64_t queryInt(const SqliteDatabase& db, std::string_view sql) {
  SqliteStatement query(db, sql);
  return query.step() ? query.columnInt(0) : 0;
}

void createTable(SqliteDatabase& db) {
  const std::string setVersion = "PRAGMA user_version = " + std::to_string(kFormatVersion) + ";";
  db.execute(
      "BEGIN IMMEDIATE;"
      "CREATE TABLE preferences(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);" +
      setVersion + "COMMIT;");
}

void requireIntact(const SqliteDatabase& db) {
  SqliteStatement check(db, "PRAGMA quick_check(1)");
  const std::string verdict(check.step() ? check.columnText(0) : "no verdict");
  if (verdict != "ok") throw DamagedProfileError("integrity check failed: " + verdict);
}

void requireOurTable(const SqliteDatabase& db) {
  try {
    SqliteStatement probe(db, "SELECT key, kind, value FROM preferences LIMIT 0");
  } catch (const SqliteError& error) {
    if (error.meansDamagedFile()) throw;
    throw DamagedProfileError(std::string("it has no preferences table of ours: ") + error.what());
  }
}

// Checks that the file holds our table, creating it in an empty file when allowed to write.
Contents prepareFormat(SqliteDatabase& db, bool writable) {
  requireIntact(db);
  const std::int64_t version = queryInt(db, "PRAGMA user_version");
  if (version == 0 && queryInt(db, "SELECT count(*) FROM sqlite_schema") == 0) {
    if (!writable) return Contents::Empty;
    createTable(db);
    return Contents::Current;
  }
  requireOurTable(db);
  return version > kFormatVersion ? Contents::Newer : Contents::Current;
}

void useWriteAheadLog(SqliteDatabase& db) {
  SqliteStatement journal(db, "PRAGMA journal_mode=WAL");
  const std::string mode(journal.step() ? journal.columnText(0) : "unknown");
  if (mode != "wal")
    DebugLog::warning("profile: no write-ahead log on this file system, journal mode " + mode);
  db.execute("PRAGMA synchronous=NORMAL");
  db.execute("PRAGMA wal_autocheckpoint=" + std::to_string(kCheckpointPages));
  SqliteStatement(db, "PRAGMA journal_size_limit=" + std::to_string(kLogBytesKept)).run();
}

std::optional<PreferenceValue> decodeFloat(const SqliteStatement& row) {
  if (row.columnType(2) == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
  if (row.columnType(2) != SQLITE_FLOAT) return std::nullopt;
  const double value = row.columnDouble(2);
  if (std::isfinite(value) && std::abs(value) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(value);
}

std::optional<PreferenceValue> decodeInt(const SqliteStatement& row) {
  if (row.columnType(2) != SQLITE_INTEGER) return std::nullopt;
  const std::int64_t value = row.columnInt(2);
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

// Reads the value of a (key, kind, value) row; nullopt when the row does not follow the format.
std::optional<PreferenceValue> decode(const SqliteStatement& row) {
  switch (static_cast<Kind>(row.columnInt(1))) {
    case Kind::Int: return decodeInt(row);
    case Kind::Float: return decodeFloat(row);
    case Kind::Text:
      if (row.columnType(2) == SQLITE_TEXT) return std::string(row.columnText(2));
      return std::nullopt;
  }
  return std::nullopt;
}

struct ReadRows {
  LoadedProfile loaded;
  std::vector<std::int64_t> unreadable;  ///< rowids of the rows left out
};

// Reads rows until the end or the first error; a table scan never touches the key index.
void readRows(const SqliteDatabase& db, ReadRows& read) {
  SqliteStatement rows(db, "SELECT key, kind, value, rowid FROM preferences");
  while (rows.step()) {
    if (auto value = decode(rows)) {
      read.loaded.values.emplace(std::string(rows.columnText(0)), std::move(*value));
    } else {
      read.unreadable.push_back(rows.columnInt(3));
    }
  }
}

ReadRows readEveryRow(const SqliteDatabase& db) {
  ReadRows read;
  readRows(db, read);
  if (!read.unreadable.empty()) {
    DebugLog::warning("profile: left out " + std::to_string(read.unreadable.size()) +
                      " entries this version cannot read");
  }
  read.loaded.leftOutRows = !read.unreadable.empty();
  return read;
}

LoadedProfile readAll(const SqliteDatabase& db) {
  return std::move(readEveryRow(db).loaded);
}

// Moves unreadable rows out of the table, so that writing their key later cannot overwrite them: a newer
// game or a repair can still find them under their key in preferences_set_aside.
void setAside(SqliteDatabase& db, const std::vector<std::int64_t>& rowids) {
  if (rowids.empty()) return;
  db.execute("BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS preferences_set_aside(key NOT NULL, kind, value);");
  try {
    SqliteStatement copy(
        db, "INSERT INTO preferences_set_aside SELECT key, kind, value FROM preferences WHERE rowid = ?1");
    SqliteStatement remove(db, "DELETE FROM preferences WHERE rowid = ?1");
    for (const std::int64_t rowid : rowids) {
      copy.bind(1, rowid);
      copy.run();
      remove.bind(1, rowid);
      remove.run();
    }
    db.execute("COMMIT");
  } catch (const SqliteError&) {
    db.execute("ROLLBACK");
    throw;
  }
  DebugLog::info("profile: set those entries aside under their keys in preferences_set_aside");
}

LoadedProfile readWithoutWriting(SqliteDatabase& db, std::string reason) {
  LoadedProfile loaded;
  if (prepareFormat(db, false) != Contents::Empty) loaded = readAll(db);
  loaded.readOnlyReason = std::move(reason);
  return loaded;
}

std::filesystem::path sideFile(const std::filesystem::path& file, const char* suffix) {
  std::filesystem::path side = file;
  return side += suffix;
}

bool writableByUs(const std::filesystem::path& file) {
  return ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0;
}

std::filesystem::path folderOf(const std::filesystem::path& file) {
  return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

std::filesystem::path makePrivateFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "squadfire-profile-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw std::filesystem::filesystem_error("cannot make a folder to read a copy of the profile", pattern,
                                            std::error_code(errno, std::generic_category()));
  }
  return pattern;
}

// Runs `read` on a private copy of `file` and its write-ahead log, leaving both untouched.
template <typename Read>
auto readPrivateCopy(const std::filesystem::path& file, Read read) {
  const std::filesystem::path folder = makePrivateFolder();
  const std::filesystem::path copy = folder / "profile.db";
  decltype(read(std::declval<SqliteDatabase&>())) result{};
  std::exception_ptr failure;
  try {
    std::filesystem::copy_file(file, copy);
    std::error_code noLog;
    std::filesystem::copy_file(sideFile(file, "-wal"), sideFile(copy, "-wal"), noLog);
    SqliteDatabase db(copy, SqliteDatabase::Access::ReadWrite);
    result = read(db);
  } catch (...) {
    failure = std::current_exception();
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  if (failure) std::rethrow_exception(failure);
  return result;
}

// The write-ahead log holds committed changes that an immutable read would not see, and SQLite can only
// apply them where it may create the log's index; so a private copy of both files is read.
LoadedProfile readCopy(const std::filesystem::path& file, const std::string& reason) {
  return readPrivateCopy(file, [&reason](SqliteDatabase& db) { return readWithoutWriting(db, reason); });
}

// Where SQLite cannot create the write-ahead log's files (a read-only folder), no other program can
// write the profile either, so it is read as a snapshot.
LoadedProfile readSnapshot(const std::filesystem::path& file, const std::string& reason) {
  std::error_code error;
  const auto logSize = std::filesystem::file_size(sideFile(file, "-wal"), error);
  if (!error && logSize > 0) return readCopy(file, reason);
  SqliteDatabase immutable(file, SqliteDatabase::Access::Immutable);
  return readWithoutWriting(immutable, reason);
}

LoadedProfile loadReadOnly(SqliteDatabase db, const std::filesystem::path& file, const std::string& reason) {
  try {
    return readWithoutWriting(db, reason);
  } catch (const SqliteError& error) {
    if (error.meansDamagedFile() || error.meansLocked()) throw;
    return readSnapshot(file, reason);
  }
}

std::string whyNotWritable(const std::filesystem::path& file, const SqliteError& error) {
  if (!writableByUs(folderOf(file))) return "its folder cannot be written";
  return error.what();
}

// A run that could only read the profile leaves its -wal and -shm behind with the read-only file's mode
// (SQLite gives them the main file's). Once the main file is writable again they would make every save
// fail, so they get its mode back. Only the mode changes: their contents stay the database's own.
// Returns why the profile still cannot be written, or nothing.
std::string unblockSideFiles(const std::filesystem::path& file) {
  if (!writableByUs(file)) return {};
  for (const char* suffix : {"-wal", "-shm"}) {
    const std::filesystem::path side = sideFile(file, suffix);
    std::error_code error;
    if (!std::filesystem::exists(side, error) || writableByUs(side)) continue;
    const auto mode = std::filesystem::status(file, error).permissions();
    if (!error) std::filesystem::permissions(side, mode, std::filesystem::perm_options::replace, error);
    if (error) {
      return side.string() + " cannot be written and its mode cannot be changed (" + error.message() +
             "); make it writable to save again";
    }
    DebugLog::info("profile: made " + side.string() + ", left read-only by an earlier run, writable again");
  }
  return {};
}

void bindValue(SqliteStatement& statement, const PreferenceValue& value) {
  std::visit(
      [&statement](const auto& held) {
        using Held = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<Held, std::int32_t>) {
          statement.bind(2, static_cast<std::int64_t>(Kind::Int));
          statement.bind(3, std::int64_t{held});
        } else if constexpr (std::is_same_v<Held, float>) {
          statement.bind(2, static_cast<std::int64_t>(Kind::Float));
          statement.bind(3, double{held});
        } else {
          statement.bind(2, static_cast<std::int64_t>(Kind::Text));
          statement.bind(3, std::string_view(held));
        }
      },
      value);
}

std::optional<std::pair<dev_t, ino_t>> identityOf(const std::filesystem::path& file) {
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0) return std::nullopt;
  return std::pair{status.st_dev, status.st_ino};
}

}  // namespace

LoadedProfile PreferenceFile::load(const std::filesystem::path& file, std::chrono::milliseconds lockWait) {
  try {
    return loadUnchecked(file, lockWait);
  } catch (const SqliteError& error) {
    if (error.meansDamagedFile()) throw DamagedProfileError(error.what());
    throw;
  }
}

LoadedProfile PreferenceFile::loadUnchecked(const std::filesystem::path& file,
                                            std::chrono::milliseconds lockWait) {
  const std::string blocked = unblockSideFiles(file);
  SqliteDatabase db(file, SqliteDatabase::Access::ReadWrite);
  db.setLockWait(lockWait);
  if (!blocked.empty()) return loadReadOnly(std::move(db), file, blocked);
  if (db.isReadOnly()) return loadReadOnly(std::move(db), file, "the file cannot be written");
  try {
    if (prepareFormat(db, true) == Contents::Newer) {
      LoadedProfile loaded = readAll(db);
      loaded.readOnlyReason = "it was written by a newer version of the game";
      return loaded;
    }
    useWriteAheadLog(db);
  } catch (const SqliteError& error) {
    if (error.meansDamagedFile() || error.meansLocked() || error.meansDiskFull()) throw;
    // Writable itself, but SQLite cannot make what writing needs, as in a read-only folder.
    return loadReadOnly(std::move(db), file, whyNotWritable(file, error));
  }
  ReadRows read = readEveryRow(db);
  setAside(db, read.unreadable);
  read.loaded.writer.reset(new PreferenceFile(std::move(db), file));
  return std::move(read.loaded);
}

PreferenceMap PreferenceFile::salvage(const std::filesystem::path& damaged) {
  try {
    return readPrivateCopy(damaged, [](SqliteDatabase& db) {
      ReadRows read;
      try {
        readRows(db, read);
      } catch (const SqliteError&) {
        // Damage further on: the rows read before it are still good.
      }
      return std::move(read.loaded.values);
    });
  } catch (const std::exception&) {
    return {};
  }
}

PreferenceFile::PreferenceFile(SqliteDatabase db, std::filesystem::path file)
    : db_(std::move(db)),
      file_(std::move(file)),
      identity_(identityOf(file_)),
      begin_(db_, "BEGIN IMMEDIATE"),
      commit_(db_, "COMMIT"),
      rollback_(db_, "ROLLBACK"),
      upsert_(db_, "INSERT OR REPLACE INTO preferences(key, kind, value) VALUES(?1, ?2, ?3)"),
      deleteKey_(db_, "DELETE FROM preferences WHERE key = ?1"),
      deleteAll_(db_, "DELETE FROM preferences"),
      dropSetAside_(db_, "DROP TABLE IF EXISTS preferences_set_aside") {}

PreferenceFile::~PreferenceFile() = default;

bool PreferenceFile::isStillAtItsPath() const {
  const auto now = identityOf(file_);
  return now && now == identity_;
}

void PreferenceFile::commit(const PendingChanges& changes, const PreferenceMap& values) {
  try {
    writeTransaction(changes, values);
  } catch (const SqliteError& error) {
    if (!error.meansDiskFull()) throw;
    // The log's pages are the only space the profile can give back: fold them into the file, cut the log
    // to nothing and try once more.
    db_.execute("PRAGMA wal_checkpoint(TRUNCATE)");
    writeTransaction(changes, values);
  }
}

void PreferenceFile::writeTransaction(const PendingChanges& changes, const PreferenceMap& values) {
  try {
    begin_.run();
    if (changes.clearAll) {
      deleteAll_.run();
      dropSetAside_.run();
    }
    for (const std::string& key : changes.keys) {
      const auto found = values.find(key);
      if (found != values.end()) {
        write(key, found->second);
      } else {
        deleteKey_.bind(1, key);
        deleteKey_.run();
      }
    }
    commit_.run();
  } catch (const SqliteError&) {
    rollbackQuietly();
    throw;
  }
}

void PreferenceFile::write(std::string_view key, const PreferenceValue& value) {
  upsert_.bind(1, key);
  bindValue(upsert_, value);
  upsert_.run();
}

void PreferenceFile::rollbackQuietly() noexcept {
  if (!db_.inTransaction()) return;
  try {
    rollback_.run();
  } catch (const SqliteError&) {
    // Only fails while a statement is still reading, and every statement here reads to its end.
  }
}

}  // namespace platform
