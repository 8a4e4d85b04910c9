#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The application's shipped files, under one folder: scenes/ (scene and prefab files) and text/
/// (text files read by name, with or without an extension).
class Assets {
 public:
  Assets() = default;
  explicit Assets(std::filesystem::path root) : root_(std::move(root)) {}

  /// The folder beside the running executable ("<exe dir>/assets"), where the build puts them; when
  /// there is none, the installed data folder found from the executable's place.
  static std::filesystem::path besideExecutable();

  const std::filesystem::path& root() const { return root_; }
  /// A shipped text file by name ("AdsData" finds text/AdsData, text/AdsData.json or text/AdsData.txt).
  std::optional<std::string> readText(std::string_view name) const;
  std::filesystem::path scenePath(std::string_view sceneName) const;
  std::filesystem::path prefabPath(std::string_view prefabName) const;

  static std::optional<std::string> readFile(const std::filesystem::path& path);

 private:
  std::filesystem::path root_;
};

}  // namespace platform
