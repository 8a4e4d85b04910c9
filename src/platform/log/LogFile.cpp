/*
 * Appends lines to a file and shifts it to numbered old names before a line would overfill it.
 */
#include "platform/log/LogFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace platform {

std::string LogFile::append(std::string_view line) {
  if (file_.empty()) return {};
  std::error_code error;
  std::filesystem::create_directories(file_.parent_path(), error);
  const auto size = std::filesystem::file_size(file_, error);
  // The 1 is the line feed: at a limit of 100, 90 bytes plus a 10-byte line make 101 and rotate,
  // while 9 just fit. An empty file takes even an overlong line.
  if (!error && size > 0 && size + line.size() + 1 > maxBytes_) rotate();
  std::ofstream out(file_, std::ios::app | std::ios::binary);
  if (out) out << line << '\n' << std::flush;
  if (!out) return std::strerror(errno);
  return {};
}

void LogFile::rotate() const {
  std::error_code ignored;
  if (kept_ < 1) {
    std::filesystem::remove(file_, ignored);
    return;
  }
  std::filesystem::remove(old(kept_), ignored);
  // Runs from the oldest down so each target name is already free: with kept_ 2, ".1" becomes
  // ".2", then the file becomes ".1".
  for (int generation = kept_ - 1; generation >= 1; --generation)
    std::filesystem::rename(old(generation), old(generation + 1), ignored);
  std::filesystem::rename(file_, old(1), ignored);
}

std::filesystem::path LogFile::old(int generation) const {
  return file_.string() + "." + std::to_string(generation);
}

}  // namespace platform
