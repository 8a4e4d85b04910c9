#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

/// A text file that lines are appended to, bounded on disk: when the next line would take it past
/// `maxBytes` it becomes "<name>.1" (the older "<name>.1" becoming "<name>.2", and so on up to `kept`
/// old files; the oldest is dropped). Each line is opened, appended and closed, so several runs at once
/// interleave whole lines and a crash loses nothing written.
class LogFile {
 public:
  static constexpr std::uintmax_t kMaxBytes = std::uintmax_t{256} * 1024;
  static constexpr int kKept = 2;

  explicit LogFile(std::filesystem::path file, std::uintmax_t maxBytes = kMaxBytes, int kept = kKept)
      : file_(std::move(file)), maxBytes_(maxBytes), kept_(kept) {}

  const std::filesystem::path& path() const { return file_; }
  /// Appends `line` and a line feed; creates the folder when missing. Returns why it failed, empty on
  /// success. A file of no name takes nothing (no home folder to keep it in).
  std::string append(std::string_view line);

 private:
  void rotate() const;
  std::filesystem::path old(int generation) const;

  std::filesystem::path file_;
  std::uintmax_t maxBytes_;
  int kept_;
};

}  // namespace platform
