/*
 * Checks how a damaged database is renamed together with its write-ahead log and index, using
 * small text files in a temporary folder.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "platform/store/DamagedFile.h"
#include "platform/store/TestFiles.h"

namespace platform {
namespace {

TEST(MoveDamagedFileAside, NamesTheCopyByUtcTimeCountsUpWhenTakenAndTakesTheLogAlong) {
  using namespace std::chrono;
  const TemporaryFolder folder;
  const auto file = folder.path() / "profile.db";
  // += extends the file name itself, where / would add a path component.
  const auto beside = [](std::filesystem::path path, const char* suffix) { return path += suffix; };
  // A fixed moment makes the expected name exact: 10:11:12 on 9 March 2024 becomes
  // 20240309T101112Z.
  const sys_seconds now = sys_days{year{2024} / 3 / 9} + hours{10} + minutes{11} + seconds{12};

  writeBytes(file, "first");
  writeBytes(beside(file, "-wal"), "log");
  writeBytes(beside(file, "-shm"), "index");
  const auto first = moveDamagedFileAside(file, now);
  EXPECT_EQ(first, folder.path() / "profile.db.damaged-20240309T101112Z");
  EXPECT_EQ(readBytes(first), "first");
  EXPECT_EQ(readBytes(beside(first, "-wal")), "log");
  EXPECT_EQ(readBytes(beside(first, "-shm")), "index");
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_FALSE(std::filesystem::exists(beside(file, "-wal")));

  // The same moment finds its name taken, so this copy gets -2 and the first stays untouched.
  writeBytes(file, "second");
  const auto second = moveDamagedFileAside(file, now);
  EXPECT_EQ(second, folder.path() / "profile.db.damaged-20240309T101112Z-2");
  EXPECT_EQ(readBytes(second), "second");
  EXPECT_EQ(readBytes(first), "first");
}

}  // namespace
}  // namespace platform
