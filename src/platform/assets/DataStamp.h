#pragma once

#include <filesystem>
#include <string>

namespace platform {

/// Remembers that a folder of shipped files passed the game's check, so that a launch with the very same
/// files and the same executable need not build every scene again to know it. Files are told apart as
/// build tools tell them: by name, size, inode and modification and change times. A stamp that cannot
/// be read or written only means checking again.
class DataStamp {
 public:
  /// The files under `data` as they are now; stamps are kept in `folder`, one per data folder. With no
  /// folder nothing is remembered.
  DataStamp(const std::filesystem::path& data, std::filesystem::path folder);

  /// True when the files are as they were when last recorded.
  bool matches() const;
  /// Records the files as they were when this stamp was made; false when it cannot be written.
  bool record() const;

 private:
  std::filesystem::path file_;
  std::string fingerprint_;
};

}  // namespace platform
