/*
 * Writes and reads whole pictures with libpng's simplified API, where one png_image carries the
 * size, the format and the error message through the calls. Both directions use 8-bit RGBA with
 * tightly packed rows, and failures come back as text rather than exceptions.
 */
#include "platform/backend/desktop/PngFile.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace platform::desktop {

namespace {

// Closes the file on the early return when libpng fails.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

std::string PngFile::write(const std::filesystem::path& path, const Picture& picture) {
  File file(std::fopen(path.c_str(), "wb"));
  if (!file) return "cannot be created";
  png_image image{};
  // libpng refuses a png_image whose version is not set.
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  image.format = PNG_FORMAT_RGBA;
  if (!png_image_write_to_stdio(&image, file.get(), 0, picture.rgba.data(), 0, nullptr))
    return std::string("cannot be written: ") + image.message;
  // The last bytes reach the device only at the close: a full disk shows there, and nowhere else.
  if (std::fclose(file.release()) != 0) return std::string("cannot be written: ") + std::strerror(errno);
  return {};
}

std::optional<Picture> PngFile::read(const std::filesystem::path& path, std::string& why) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    why = image.message;
    return std::nullopt;
  }
  // Set between the two read calls, this makes libpng convert whatever the file holds to RGBA;
  // PNG_IMAGE_SIZE below depends on it too.
  image.format = PNG_FORMAT_RGBA;
  Picture picture{static_cast<int>(image.width), static_cast<int>(image.height), {}};
  picture.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr)) {
    why = image.message;
    png_image_free(&image);
    return std::nullopt;
  }
  return picture;
}

}  // namespace platform::desktop
