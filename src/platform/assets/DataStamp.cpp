#include "platform/assets/DataStamp.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <system_error>
#include <vector>

namespace platform {

namespace {

/// One line per file; "" when it cannot be examined, which no recorded stamp ever matches.
std::string describe(const std::filesystem::path& file, const std::string& name) {
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0) return {};
  std::ostringstream line;
  line << name << ' ' << status.st_size << ' ' << status.st_ino << ' ' << status.st_mtim.tv_sec << '.'
       << status.st_mtim.tv_nsec << ' ' << status.st_ctim.tv_sec << '.' << status.st_ctim.tv_nsec << '\n';
  return line.str();
}

std::filesystem::path ownExecutable() {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : self;
}

std::string fingerprintOf(const std::filesystem::path& data, const std::filesystem::path& executable) {
  std::vector<std::string> lines;
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator(data, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    // Lexically: resolving each path's links would cost more system calls than the stamp saves.
    lines.push_back(describe(it->path(), it->path().lexically_relative(data).generic_string()));
    if (lines.back().empty()) return {};
  }
  if (error || lines.empty()) return {};
  // The order a directory lists its files in is no part of what they are.
  std::sort(lines.begin(), lines.end());
  // Another build of the game may hold the data to other rules.
  std::string all = executable.empty() ? std::string() : describe(executable, "executable");
  if (all.empty()) return {};
  for (const std::string& line : lines) all += line;
  return all;
}

std::string hexHash(const std::string& text) {
  std::ostringstream hex;
  hex << std::hex << std::hash<std::string>{}(text);
  return hex.str();
}

}  // namespace

DataStamp::DataStamp(const std::filesystem::path& data, std::filesystem::path folder) {
  if (folder.empty()) return;
  const std::filesystem::path executable = ownExecutable();
  fingerprint_ = fingerprintOf(data, executable);
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(data, error);
  // One stamp per data folder and executable: the window's and the headless one take turns on a folder.
  file_ = std::move(folder) /
          ("data-check-" + hexHash((error ? data : absolute).string() + '\n' + executable.string()));
}

bool DataStamp::matches() const {
  if (fingerprint_.empty()) return false;
  std::ifstream in(file_, std::ios::binary);
  const std::string recorded((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return recorded == fingerprint_;
}

bool DataStamp::record() const {
  if (fingerprint_.empty()) return false;
  std::error_code error;
  std::filesystem::create_directories(file_.parent_path(), error);
  // Written aside and renamed over, so that a launch beside this one never reads half a stamp.
  const std::filesystem::path aside = file_.string() + "." + std::to_string(::getpid());
  {
    std::ofstream out(aside, std::ios::binary | std::ios::trunc);
    out << fingerprint_;
    if (!out.flush()) {
      std::filesystem::remove(aside, error);
      return false;
    }
  }
  std::filesystem::rename(aside, file_, error);
  if (!error) return true;
  std::filesystem::remove(aside, error);
  return false;
}

}  // namespace platform
