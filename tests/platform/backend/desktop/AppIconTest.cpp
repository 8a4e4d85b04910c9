#include <gtest/gtest.h>

#include "platform/backend/desktop/AppIcon.h"

namespace platform::desktop {
namespace {

// Small and large alike: see-through corners, an opaque plate, the crosshair's centre dot.
TEST(AppIcon, EverySizeIsSeeThroughAtTheCornersAndSolidInside) {
  for (const int size : {16, 48, 512}) {
    SCOPED_TRACE(size);
    const Picture icon = AppIcon::draw(size);
    ASSERT_EQ(icon.width, size);
    ASSERT_EQ(icon.rgba.size(), static_cast<std::size_t>(size * size * 4));
    EXPECT_EQ(icon.at(0, 0)[3], 0);
    EXPECT_EQ(icon.at(size - 1, size - 1)[3], 0);
    EXPECT_EQ(icon.at(size / 2, size / 4)[3], 255);
    const std::uint8_t* centre = icon.at(size / 2, size / 2);
    EXPECT_GT(centre[0], 2 * centre[2]) << "the red dot";
  }
}

}  // namespace
}  // namespace platform::desktop
