#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

/// A failed SQLite call, with SQLite's extended result code and message.
class SqliteError : public std::runtime_error {
 public:
  /// `systemErrno`: the OS error behind an I/O failure (sqlite3_system_errno), 0 when none.
  SqliteError(int code, const std::string& message, int systemErrno = 0);

  int code() const { return code_; }
  /// The file's bytes are not a readable database, as opposed to a locking, permission or I/O problem.
  bool meansDamagedFile() const;
  /// Another connection holds a lock on the file (it may be free again a moment later).
  bool meansLocked() const;
  /// The disk (or the user's quota) has no room left; it may have room again later. SQLite reports some
  /// of these (a shared-memory index it cannot grow) as plain I/O errors, told apart by the OS's errno.
  bool meansDiskFull() const;

 private:
  int code_;
  int systemErrno_;
};

/// One connection to a database file. Not shared between threads.
class SqliteDatabase {
 public:
  enum class Access {
    ReadWrite,  ///< creates the file when missing; SQLite falls back to read-only when it cannot write
    Immutable,  ///< reads a file nothing may change, without locks or a shared-memory file
  };

  SqliteDatabase(const std::filesystem::path& file, Access access);
  ~SqliteDatabase();
  SqliteDatabase(SqliteDatabase&& other) noexcept;
  SqliteDatabase& operator=(SqliteDatabase&& other) noexcept;
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  /// Runs statements that return no rows.
  void execute(const std::string& sql);
  /// How long a statement waits for a lock another connection holds before failing with SQLITE_BUSY;
  /// zero fails at once.
  void setLockWait(std::chrono::milliseconds wait);
  bool isReadOnly() const;
  bool inTransaction() const;
  sqlite3* handle() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

/// A prepared statement, meant to be kept and reused for the life of its database.
class SqliteStatement {
 public:
  SqliteStatement(const SqliteDatabase& db, std::string_view sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  void bind(int index, std::int64_t value);
  void bind(int index, double value);
  void bind(int index, std::string_view text);

  /// Advances to the next row; false when there is none, after which the statement is ready for reuse.
  bool step();
  /// Runs a statement that returns no rows.
  void run();

  int columnType(int column) const;
  std::int64_t columnInt(int column) const;
  double columnDouble(int column) const;
  std::string_view columnText(int column) const;

 private:
  void check(int resultCode) const;

  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

}  // namespace platform
