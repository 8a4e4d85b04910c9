#include "app/ScriptFile.h"

#include <filesystem>
#include <fstream>

namespace app {

std::optional<std::string> ScriptFile::read(const std::string& path, std::string& why) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) {
    why = "is a folder";
    return std::nullopt;
  }
  std::ifstream stream(path, std::ios::binary);
  if (!stream) {
    why = "cannot be opened";
    return std::nullopt;
  }
  // Read in pieces: a pipe has no size to ask for, and one that never ends must not fill the memory.
  std::string text;
  char piece[64 * 1024];
  while (stream.read(piece, sizeof piece) || stream.gcount() > 0) {
    text.append(piece, static_cast<std::size_t>(stream.gcount()));
    if (text.size() > kMaxBytes) {
      why = "is larger than " + std::to_string(kMaxBytes / (1024 * 1024)) + " MiB";
      return std::nullopt;
    }
  }
  if (stream.bad()) {
    why = "cannot be read";
    return std::nullopt;
  }
  return text;
}

}  // namespace app
