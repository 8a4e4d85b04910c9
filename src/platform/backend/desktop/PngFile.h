#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform::desktop {

/// An RGBA picture, rows from the top, 4 bytes a pixel.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  const std::uint8_t* at(int x, int y) const { return &rgba[static_cast<std::size_t>(y * width + x) * 4]; }
};

/// PNG files of pictures, through libpng.
class PngFile {
 public:
  /// Empty on success, else why the file could not be written.
  static std::string write(const std::filesystem::path& path, const Picture& picture);
  /// Nothing (with `why`) when the file is missing or not a PNG.
  static std::optional<Picture> read(const std::filesystem::path& path, std::string& why);
};

}  // namespace platform::desktop
