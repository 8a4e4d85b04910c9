/*
 * Finds the assets folder and maps asset names to files in it. readText loads a text, while
 * scenePath and prefabPath only build a path and do not check that the file exists.
 */
#include "platform/assets/Assets.h"

#include <fstream>
#include <sstream>

namespace platform {

std::filesystem::path Assets::besideExecutable() {
  std::error_code error;
  // Linux's link to the running binary makes the result independent of the working directory; the
  // fallback "assets" is relative to it.
  const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return "assets";
  const auto beside = executable.parent_path() / "assets";
  // Installed, the data sits in its own tree; a build keeps it beside the executable.
  if (!std::filesystem::is_directory(beside, error)) {
    const auto installed =
        (executable.parent_path() / SQUADFIRE_DATA_FROM_EXECUTABLE / "assets").lexically_normal();
    if (std::filesystem::is_directory(installed, error)) return installed;
  }
  // Also returned when neither folder exists, so the path may point to nothing.
  return beside;
}

std::optional<std::string> Assets::readFile(const std::filesystem::path& path) {
  std::error_code error;
  // Screens out directories, which an ifstream may open on Linux; with the error code, a failed
  // check gives false instead of throwing.
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::optional<std::string> Assets::readText(std::string_view name) const {
  // Names come from code and data, never from players; still, keep them inside the folder.
  if (name.empty() || name.find("..") != std::string_view::npos || name.front() == '/') return std::nullopt;
  // The bare name goes first: "tips" tries tips, tips.json and tips.txt, and the first readable
  // file wins.
  for (const char* extension : {"", ".json", ".txt"}) {
    if (auto text = readFile(root_ / "text" / (std::string(name) + extension))) return text;
  }
  return std::nullopt;
}

std::filesystem::path Assets::scenePath(std::string_view sceneName) const {
  return root_ / "scenes" / (std::string(sceneName) + ".json");
}

std::filesystem::path Assets::prefabPath(std::string_view prefabName) const {
  return root_ / "scenes" / "prefabs" / (std::string(prefabName) + ".json");
}

}  // namespace platform
