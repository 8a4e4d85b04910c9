// Writes the game's icon at each size given: ROOT/NxN/apps/NAME.png.
#include <filesystem>
#include <iostream>
#include <string>

#include "platform/backend/desktop/AppIcon.h"
#include "platform/text/NumberText.h"

// Checks, draws and writes each size before looking at the next, so a bad size or failed write
// stops the run but leaves earlier icons on disk. Exits with 2 for bad arguments, 1 for a failed
// write.
int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: squadfire_icons ROOT NAME SIZE...\n";
    return 2;
  }
  for (int i = 3; i < argc; ++i) {
    const auto size = platform::NumberText::toWhole<int>(argv[i]);
    if (!size || *size < 1 || *size > 4096) {
      std::cerr << "squadfire_icons: " << argv[i] << " is not a size\n";
      return 2;
    }
    // Named from the argument's text, not the parsed number: "48" gives ROOT/48x48/apps.
    const std::filesystem::path folder =
        std::filesystem::path(argv[1]) / (std::string(argv[i]) + "x" + argv[i]) / "apps";
    // Keeps a filesystem failure here from throwing; the result of the write below decides the
    // exit code.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const auto file = folder / (std::string(argv[2]) + ".png");
    const auto picture = platform::desktop::AppIcon::draw(*size);
    if (const std::string why = platform::desktop::PngFile::write(file, picture); !why.empty()) {
      std::cerr << "squadfire_icons: " << file.string() << ": " << why << '\n';
      return 1;
    }
  }
  return 0;
}
