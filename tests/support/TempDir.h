#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace testing_support {

/// A fresh folder under the system's temporary directory, removed with its contents afterwards.
class TempDir {
 public:
  TempDir() {
    std::random_device seed;
    const std::string unique = std::to_string(seed()) + std::to_string(seed());
    path_ = std::filesystem::temp_directory_path() / ("squadfire-test-" + unique);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

  /// Writes `text` to a file below the folder, creating folders on the way.
  std::filesystem::path write(const std::string& relative, const std::string& text) const {
    const auto file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace testing_support
