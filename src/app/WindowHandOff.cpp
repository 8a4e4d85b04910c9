#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "app/WindowRun.h"

// The window run of `squadfire`: this executable carries no window libraries, so a headless run loads
// none of them; a window run becomes `squadfire-window` beside it, with the same arguments.

namespace app {

namespace {

constexpr int kSetUpError = 2;

/// This process's own arguments, as it was started.
std::vector<std::string> ownArguments() {
  std::ifstream file("/proc/self/cmdline", std::ios::binary);
  const std::string all((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::vector<std::string> arguments;
  for (std::size_t start = 0; start < all.size();) {
    const std::size_t end = all.find('\0', start);
    arguments.push_back(all.substr(start, end - start));
    start = end == std::string::npos ? all.size() : end + 1;
  }
  return arguments;
}

std::string windowExecutable() {
  std::error_code failed;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", failed);
  return (failed ? std::filesystem::path("squadfire-window") : self.parent_path() / "squadfire-window")
      .string();
}

}  // namespace

WindowRun::WindowRun(LaunchSettings settings, WindowSettings window)
    : settings_(std::move(settings)), window_(std::move(window)) {}

int WindowRun::run() {
  const std::string executable = windowExecutable();
  std::vector<std::string> arguments = ownArguments();
  if (arguments.empty()) arguments.emplace_back();
  arguments[0] = executable;
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  std::cout.flush();
  std::fflush(stdout);
  execv(executable.c_str(), argv.data());
  std::cerr << "squadfire: cannot start the window (" << executable << "): " << std::strerror(errno) << "\n";
  return kSetUpError;
}

}  // namespace app
