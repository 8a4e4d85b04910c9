#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace app {

/// Reads the scenario script named on the command line: a regular file or any readable stream (a
/// pipe, a fifo, /dev/stdin), up to a size cap.
class ScriptFile {
 public:
  /// A script longer than this is refused rather than read without end from a stream that never stops.
  static constexpr std::size_t kMaxBytes = 8 * 1024 * 1024;

  /// The script's text, or nullopt with `why` set ("cannot be opened", "is a folder", "is larger than
  /// 8 MiB", ...).
  static std::optional<std::string> read(const std::string& path, std::string& why);
};

}  // namespace app
