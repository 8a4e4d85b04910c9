#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A new folder under the system's temporary directory, removed with its contents when destroyed.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::string readBytes(const std::filesystem::path& file);
void writeBytes(const std::filesystem::path& file, std::string_view bytes);

/// Root ignores permission bits, so a permission case runs in a child process that first calls this: as
/// root it becomes the "nobody" account, for which the kernel enforces the bits as it does for a player.
/// False when root cannot be given up.
bool actAsPlayer();
/// Hands `folder` to the account actAsPlayer() becomes, so that the player may write in it.
void lendToPlayer(const std::filesystem::path& folder);

/// Runs SQL on a database file directly, the way another program (or an older game) would.
void runSql(const std::filesystem::path& database, const std::string& sql);
/// Each row of the result as its columns joined by '|'.
std::vector<std::string> querySql(const std::filesystem::path& database, const std::string& sql);

}  // namespace platform
