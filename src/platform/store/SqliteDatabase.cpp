/*
 * Wraps SQLite's C interface in owning objects that turn failed calls into SqliteError exceptions.
 * A SqliteDatabase owns the connection, and a SqliteStatement borrows its raw handle to prepare,
 * bind, step and read columns. Errors are built while the handle still holds the failure's message
 * and errno, so cleanup comes after that. Callers then sort an error by kind: damage, lock or full
 * disk.
 */
#include "platform/store/SqliteDatabase.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <utility>

namespace platform {

namespace {

// '%', '?' and '#' would otherwise end the path part of a SQLite URI or be decoded.
std::string uriEscaped(const std::string& path) {
  // For example, "50%.db" becomes "50%25.db"; the buffer holds those three characters and the
  // terminator.
  std::string escaped;
  for (const char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      char code[4];
      std::snprintf(code, sizeof code, "%%%02X", static_cast<unsigned char>(c));
      escaped += code;
    } else {
      escaped += c;
    }
  }
  return escaped;
}

std::string immutableUri(const std::filesystem::path& file) {
  const std::string prefix = file.is_absolute() ? "file://" : "file:";
  return prefix + uriEscaped(file.string()) + "?immutable=1";
}

}  // namespace

SqliteError::SqliteError(int code, const std::string& message, int systemErrno)
    : std::runtime_error(message), code_(code), systemErrno_(systemErrno) {}

bool SqliteError::meansDamagedFile() const {
  // The low byte of an extended result code is its primary code: SQLITE_BUSY_SNAPSHOT, 517, masks
  // to 5, SQLITE_BUSY.
  const int primary = code_ & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool SqliteError::meansLocked() const {
  const int primary = code_ & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

bool SqliteError::meansDiskFull() const {
  // The errno counts only together with SQLITE_IOERR; with another result code it says nothing
  // about the disk.
  const bool noRoom = systemErrno_ == ENOSPC || systemErrno_ == EDQUOT;
  return (code_ & 0xff) == SQLITE_FULL || ((code_ & 0xff) == SQLITE_IOERR && noRoom);
}

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file, Access access) {
  const bool readWrite = access == Access::ReadWrite;
  const std::string name = readWrite ? file.string() : immutableUri(file);
  const int flags =
      readWrite ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
  const int result = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr);
  // SQLite usually hands back a handle even when opening fails. It must be closed here, because
  // the destructor does not run for a constructor that throws, and only after the errno was read
  // from it.
  if (result != SQLITE_OK) {
    SqliteError error(result, "cannot open " + file.string() + ": " + sqlite3_errstr(result),
                      sqlite3_system_errno(db_));
    sqlite3_close_v2(db_);
    db_ = nullptr;
    throw error;
  }
  sqlite3_extended_result_codes(db_, 1);
}

SqliteDatabase::~SqliteDatabase() {
  // Closing a null handle does nothing, so a moved-from object needs no check. With statements
  // still open, SQLite puts off the real close until the last one is finalized.
  sqlite3_close_v2(db_);
}

SqliteDatabase::SqliteDatabase(SqliteDatabase&& other) noexcept : db_(std::exchange(other.db_, nullptr)) {}

SqliteDatabase& SqliteDatabase::operator=(SqliteDatabase&& other) noexcept {
  if (this != &other) {
    sqlite3_close_v2(db_);
    db_ = std::exchange(other.db_, nullptr);
  }
  return *this;
}

void SqliteDatabase::execute(const std::string& sql) {
  char* message = nullptr;
  const int result = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message);
  if (result != SQLITE_OK) {
    SqliteError error(result, message != nullptr ? message : sqlite3_errstr(result),
                      sqlite3_system_errno(db_));
    // SQLite allocated the message; the error already holds a copy, so it is freed before the
    // throw.
    sqlite3_free(message);
    throw error;
  }
}

void SqliteDatabase::setLockWait(std::chrono::milliseconds wait) {
  sqlite3_busy_timeout(db_, static_cast<int>(wait.count()));
}

bool SqliteDatabase::isReadOnly() const {
  return sqlite3_db_readonly(db_, "main") == 1;
}

bool SqliteDatabase::inTransaction() const {
  // Autocommit is off from BEGIN until COMMIT or ROLLBACK, including a rollback SQLite does itself
  // after some errors.
  return sqlite3_get_autocommit(db_) == 0;
}

// Keeps the raw connection, so moving the SqliteDatabase object leaves the statement usable. The
// length is passed along because a string_view need not end in a zero byte.
SqliteStatement::SqliteStatement(const SqliteDatabase& db, std::string_view sql) : db_(db.handle()) {
  check(sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                           &statement_, nullptr));
}

SqliteStatement::~SqliteStatement() {
  sqlite3_finalize(statement_);
}

// Parameter indexes start at 1, column indexes at 0. Bound values survive the reset in step(), so
// a reused statement keeps those not bound again.
void SqliteStatement::bind(int index, std::int64_t value) {
  check(sqlite3_bind_int64(statement_, index, value));
}

void SqliteStatement::bind(int index, double value) {
  check(sqlite3_bind_double(statement_, index, value));
}

void SqliteStatement::bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer may go away before the
  // statement runs.
  check(sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

bool SqliteStatement::step() {
  const int result = sqlite3_step(statement_);
  if (result == SQLITE_ROW) return true;
  if (result != SQLITE_DONE) {
    // Captured before the reset, which is itself a call on this connection.
    const SqliteError error(result, sqlite3_errmsg(db_), sqlite3_system_errno(db_));
    sqlite3_reset(statement_);
    throw error;
  }
  // Resetting at the end allows new binds and ends the statement's hold on its read lock. A caller
  // that stops before step() returns false leaves the statement active.
  sqlite3_reset(statement_);
  return false;
}

void SqliteStatement::run() {
  while (step()) {
  }
}

int SqliteStatement::columnType(int column) const {
  return sqlite3_column_type(statement_, column);
}

std::int64_t SqliteStatement::columnInt(int column) const {
  return sqlite3_column_int64(statement_, column);
}

double SqliteStatement::columnDouble(int column) const {
  return sqlite3_column_double(statement_, column);
}

std::string_view SqliteStatement::columnText(int column) const {
  // The text is fetched before its size, since fetching may convert the value to UTF-8 and change
  // the byte count. The view points into SQLite's memory and ends with the next step() or reset.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement_, column));
  return text != nullptr ? std::string_view(text, size) : std::string_view();
}

void SqliteStatement::check(int resultCode) const {
  if (resultCode != SQLITE_OK) throw SqliteError(resultCode, sqlite3_errmsg(db_), sqlite3_system_errno(db_));
}

}  // namespace platform
