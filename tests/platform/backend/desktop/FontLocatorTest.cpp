/*
 * Checks how a font file is chosen: the first existing file in a list, or the one named by
 * SQUADFIRE_FONT, which is refused with a reason if it is missing or its contents are not a
 * font's.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/backend/desktop/FontLocator.h"
#include "support/TempDir.h"

namespace {

using platform::desktop::FontLocator;

TEST(FontLocator, TakesTheFirstFileThatExists) {
  testing_support::TempDir dir;
  const auto font = dir.write("b/DejaVuSans.ttf", "not really a font");
  // The second candidate exists but is a directory, so it is passed over.
  EXPECT_EQ(FontLocator::firstExisting({dir.path() / "a.ttf", dir.path() / "b", font}), font);
  EXPECT_EQ(FontLocator::firstExisting({dir.path() / "a.ttf"}), std::nullopt);
}

TEST(FontLocator, AChosenFontThatIsMissingIsAClearError) {
  setenv("SQUADFIRE_FONT", "/nowhere/font.ttf", 1);
  std::string why;
  EXPECT_EQ(FontLocator::find(why), std::nullopt);
  // The variable belongs to the whole process and would otherwise reach later tests.
  unsetenv("SQUADFIRE_FONT");
  EXPECT_EQ(why, "SQUADFIRE_FONT names /nowhere/font.ttf, which is not a font file");
}

TEST(FontLocator, AChosenFileThatIsNoFontIsAClearErrorAndAFontIsTaken) {
  testing_support::TempDir dir;
  // The file name never changes, so the contents decide. The third case states its length, 4 + 6 =
  // 10, because the literal alone would end at its leading zero.
  const std::pair<std::string, bool> cases[] = {{"these are notes", false},
                                                {"", false},
                                                {std::string("\0\1\0\0glyphs", 10), true},
                                                {"OTTOglyphs", true}};
  for (const auto& [bytes, isFont] : cases) {
    const auto file = dir.write("chosen.ttf", bytes);
    setenv("SQUADFIRE_FONT", file.c_str(), 1);
    std::string why;
    const auto found = FontLocator::find(why);
    unsetenv("SQUADFIRE_FONT");
    EXPECT_EQ(found.has_value(), isFont) << why;
  }
}

}  // namespace
