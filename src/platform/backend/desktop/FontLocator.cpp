/*
 * Looks for the font in steps, each tried only when the one before gave nothing, except that a
 * SQUADFIRE_FONT that is set but unusable ends the search with an error. Only that chosen file has
 * its first bytes checked; the others are taken on fontconfig's word or because they exist. `why`
 * is written only on failure.
 */
#include "platform/backend/desktop/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <fstream>
#include <string_view>

namespace platform::desktop {

namespace {

// TrueType, OpenType and font collections begin with one of these tags.
bool looksLikeAFont(const char* file) {
  std::ifstream in(file, std::ios::binary);
  char tag[4] = {};
  // A file shorter than four bytes fails here and is no font either.
  if (!in.read(tag, sizeof tag)) return false;
  const std::string_view start(tag, sizeof tag);
  // The first tag starts with a zero byte, so its length is given; without it the view would be
  // empty.
  return start == std::string_view("\0\1\0\0", 4) || start == "OTTO" || start == "true" || start == "ttcf";
}

}  // namespace

std::optional<std::filesystem::path> FontLocator::find(std::string& why) {
  if (const char* chosen = std::getenv("SQUADFIRE_FONT"); chosen && *chosen) {
    if (std::filesystem::is_regular_file(chosen) && looksLikeAFont(chosen))
      return std::filesystem::path(chosen);
    why = std::string("SQUADFIRE_FONT names ") + chosen + ", which is not a font file";
    return std::nullopt;
  }
  if (auto matched = fromFontconfig()) return matched;
  if (auto known = firstExisting(knownPaths())) return known;
  why =
      "no DejaVu Sans font found (fontconfig, /usr/share/fonts/...): install fonts-dejavu-core or set "
      "SQUADFIRE_FONT to a .ttf file";
  return std::nullopt;
}

std::optional<std::filesystem::path> FontLocator::firstExisting(
    const std::vector<std::filesystem::path>& candidates) {
  // The error_code form does not throw: a path that cannot be examined counts as missing, and the
  // next one is tried.
  for (const auto& candidate : candidates)
    if (std::error_code error; std::filesystem::is_regular_file(candidate, error)) return candidate;
  return std::nullopt;
}

std::vector<std::filesystem::path> FontLocator::knownPaths() {
  return {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/TTF/DejaVuSans.ttf",
          "/usr/share/fonts/dejavu/DejaVuSans.ttf", "/usr/share/fonts/dejavu-sans-fonts/DejaVuSans.ttf",
          "/usr/local/share/fonts/DejaVuSans.ttf"};
}

std::optional<std::filesystem::path> FontLocator::fromFontconfig() {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return std::nullopt;
  std::optional<std::filesystem::path> found;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("DejaVu Sans:style=Book"));
  // Both substitutions have to come before FcFontMatch, which expects a completed pattern.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
    FcChar8* file = nullptr;
    FcChar8* family = nullptr;
    // FcFontMatch gives the nearest font there is, so the family is checked. Both strings belong
    // to `match`, so the path is copied out before it is destroyed.
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
        std::string(reinterpret_cast<const char*>(family)).starts_with("DejaVu"))
      found = std::filesystem::path(reinterpret_cast<const char*>(file));
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  FcConfigDestroy(config);
  return found;
}

}  // namespace platform::desktop
