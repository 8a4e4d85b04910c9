/*
 * Renames a damaged database and its two companion files to a free name beside the original. The
 * name is chosen first, by testing a time stamp and then rising counters, and the files are then
 * moved one by one. The first rename that fails throws.
 */
#include "platform/store/DamagedFile.h"

#include <ctime>
#include <string>

namespace platform {

namespace {

std::string utcStamp(std::chrono::system_clock::time_point now) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
  return stamp;
}

std::filesystem::path withSuffix(const std::filesystem::path& file, const std::string& suffix) {
  std::filesystem::path result = file;
  // Appends to the file name itself, with no separator: "a.db" becomes "a.db-wal".
  result += suffix;
  return result;
}

bool taken(const std::filesystem::path& file) {
  std::error_code ignored;
  // A leftover companion alone also makes a name taken, since the rename would replace it.
  return std::filesystem::exists(file, ignored) ||
         std::filesystem::exists(withSuffix(file, "-wal"), ignored) ||
         std::filesystem::exists(withSuffix(file, "-shm"), ignored);
}

std::filesystem::path freeAsideName(const std::filesystem::path& file, const std::string& stamp) {
  const std::filesystem::path first = withSuffix(file, ".damaged-" + stamp);
  std::filesystem::path candidate = first;
  for (int counter = 2; taken(candidate); ++counter) {
    // Built from the first name each time, giving "-3" and not "-2-3".
    candidate = withSuffix(first, "-");
    candidate += std::to_string(counter);
  }
  return candidate;
}

}  // namespace

std::filesystem::path moveDamagedFileAside(const std::filesystem::path& file,
                                           std::chrono::system_clock::time_point now) {
  const std::filesystem::path aside = freeAsideName(file, utcStamp(now));
  std::filesystem::rename(file, aside);
  for (const char* companion : {"-wal", "-shm"}) {
    const std::filesystem::path from = withSuffix(file, companion);
    if (std::filesystem::exists(from)) std::filesystem::rename(from, withSuffix(aside, companion));
  }
  return aside;
}

}  // namespace platform
