#include "platform/store/PreferenceFile.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/log/DebugLog.h"

namespace platform {

namespace {

constexpr std::int64_t kFormatVersion = 1;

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

PreferenceMap readAll(const SqliteDatabase& db) {
  PreferenceMap values;
  int skipped = 0;
  SqliteStatement rows(db, "SELECT key, kind, value FROM preferences");
  while (rows.step()) {
    if (auto value = decode(rows)) {
      values.emplace(std::string(rows.columnText(0)), std::move(*value));
    } else {
      ++skipped;
    }
  }
  if (skipped > 0) {
    DebugLog::warning("profile: left out " + std::to_string(skipped) + " entries this version cannot read");
  }
  return values;
}

LoadedProfile readWithoutWriting(SqliteDatabase& db, std::string reason) {
  LoadedProfile loaded;
  if (prepareFormat(db, false) != Contents::Empty) loaded.values = readAll(db);
  loaded.readOnlyReason = std::move(reason);
  return loaded;
}

LoadedProfile loadReadOnly(SqliteDatabase db, const std::filesystem::path& file) {
  const std::string reason = "the file cannot be written";
  try {
    return readWithoutWriting(db, reason);
  } catch (const SqliteError& error) {
    if (error.meansDamagedFile()) throw;
    // In a read-only folder SQLite cannot create the write-ahead log's shared-memory file. Nothing can
    // change the file there, so reading it as immutable is safe.
    SqliteDatabase immutable(file, SqliteDatabase::Access::Immutable);
    return readWithoutWriting(immutable, reason);
  }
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

}  // namespace

LoadedProfile PreferenceFile::load(const std::filesystem::path& file) {
  try {
    return loadUnchecked(file);
  } catch (const SqliteError& error) {
    if (error.meansDamagedFile()) throw DamagedProfileError(error.what());
    throw;
  }
}

LoadedProfile PreferenceFile::loadUnchecked(const std::filesystem::path& file) {
  SqliteDatabase db(file, SqliteDatabase::Access::ReadWrite);
  if (db.isReadOnly()) return loadReadOnly(std::move(db), file);
  if (prepareFormat(db, true) == Contents::Newer) {
    return {readAll(db), nullptr, "it was written by a newer version of the game"};
  }
  useWriteAheadLog(db);
  LoadedProfile loaded;
  loaded.values = readAll(db);
  loaded.writer.reset(new PreferenceFile(std::move(db)));
  return loaded;
}

PreferenceFile::PreferenceFile(SqliteDatabase db)
    : db_(std::move(db)),
      begin_(db_, "BEGIN IMMEDIATE"),
      commit_(db_, "COMMIT"),
      rollback_(db_, "ROLLBACK"),
      upsert_(db_, "INSERT OR REPLACE INTO preferences(key, kind, value) VALUES(?1, ?2, ?3)"),
      deleteKey_(db_, "DELETE FROM preferences WHERE key = ?1"),
      deleteAll_(db_, "DELETE FROM preferences") {}

PreferenceFile::~PreferenceFile() = default;

void PreferenceFile::commit(const PendingChanges& changes, const PreferenceMap& values) {
  try {
    begin_.run();
    if (changes.clearAll) deleteAll_.run();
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
