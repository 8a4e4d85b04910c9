#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/backend/desktop/FontLocator.h"
#include "support/TempDir.h"

namespace {

using platform::desktop::FontLocator;

TEST(FontLocator, TakesTheFirstFileThatExists) {
  testing_support::TempDir dir;
  const auto font = dir.write("b/DejaVuSans.ttf", "not really a font");
  EXPECT_EQ(FontLocator::firstExisting({dir.path() / "a.ttf", dir.path() / "b", font}), font);
  EXPECT_EQ(FontLocator::firstExisting({dir.path() / "a.ttf"}), std::nullopt);
}

TEST(FontLocator, AChosenFontThatIsMissingIsAClearError) {
  setenv("SQUADFIRE_FONT", "/nowhere/font.ttf", 1);
  std::string why;
  EXPECT_EQ(FontLocator::find(why), std::nullopt);
  unsetenv("SQUADFIRE_FONT");
  EXPECT_EQ(why, "SQUADFIRE_FONT names /nowhere/font.ttf, which is not a font file");
}

}  // namespace
