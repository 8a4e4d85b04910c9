/*
 * Gives tests scratch folders, whole-file reads and writes, an unprivileged identity and direct
 * SQLite access. A folder lives as long as its TemporaryFolder object. A permission test hands
 * that folder over while still root and only then gives root up, since an ordinary user may not
 * chown. SQL problems are recorded as test failures instead of being thrown, so callers go on with
 * whatever rows were gathered.
 */
#include "platform/store/TestFiles.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

namespace platform {

TemporaryFolder::TemporaryFolder() {
  const auto base = std::filesystem::temp_directory_path();
  const std::string prefix = "squadfire-test-" + std::to_string(getpid()) + "-";
  for (int attempt = 0;; ++attempt) {
    path_ = base / (prefix + std::to_string(attempt));
    // create_directory returns false when the folder already exists, for example left by an
    // earlier process with the same id, so the next number is tried. Other errors throw and end
    // the loop.
    if (std::filesystem::create_directory(path_)) return;
  }
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // Tests may have taken away the write permission that removing the contents needs.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                               ignored);
  std::filesystem::remove_all(path_, ignored);
}

std::string readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

namespace {

constexpr uid_t kNobody = 65534;

}  // namespace

bool actAsPlayer() {
  // The group has to change first: once setuid has given up root, setgid would be refused.
  return geteuid() != 0 || (setgid(kNobody) == 0 && setuid(kNobody) == 0);
}

void lendToPlayer(const std::filesystem::path& folder) {
  if (geteuid() == 0 && chown(folder.c_str(), kNobody, kNobody) != 0)
    ADD_FAILURE() << "cannot chown " << folder;
}

namespace {

int collectRow(void* rows, int columns, char** values, char**) {
  std::string row;
  for (int i = 0; i < columns; ++i) {
    if (i > 0) row += '|';
    row += values[i] != nullptr ? values[i] : "NULL";
  }
  static_cast<std::vector<std::string>*>(rows)->push_back(row);
  // Zero tells sqlite3_exec to carry on; another value would abort the query.
  return 0;
}

}  // namespace

void runSql(const std::filesystem::path& database, const std::string& sql) {
  querySql(database, sql);
}

std::vector<std::string> querySql(const std::filesystem::path& database, const std::string& sql) {
  std::vector<std::string> rows;
  sqlite3* db = nullptr;
  char* message = nullptr;
  if (sqlite3_open(database.c_str(), &db) != SQLITE_OK ||
      sqlite3_exec(db, sql.c_str(), collectRow, &rows, &message) != SQLITE_OK) {
    ADD_FAILURE() << "cannot run \"" << sql << "\" on " << database << ": "
                  << (message != nullptr ? message : sqlite3_errmsg(db));
  }
  // Reached after failures too: sqlite3_open normally hands back a handle even when it fails, and
  // both calls accept null.
  sqlite3_free(message);
  sqlite3_close(db);
  return rows;
}

}  // namespace platform
