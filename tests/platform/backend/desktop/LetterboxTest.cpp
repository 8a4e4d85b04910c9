/*
 * Checks how the 1920 by 1080 canvas is fitted into a window of another shape, and how points are
 * carried between the two.
 */
#include <gtest/gtest.h>

#include "platform/backend/desktop/Letterbox.h"

namespace {

using platform::desktop::Letterbox;

// The smaller of the two ratios is the scale. For 1280 by 1024 that is 1280 / 1920 = 2/3, so the
// picture is 720 high and (1024 - 720) / 2 = 152 is left above it.
TEST(Letterbox, FitsTheCanvasWholeAndCentred) {
  const struct {
    int width, height;
    float scale;
    glm::vec2 origin;
  } cases[] = {
      {1920, 1080, 1.0f, {0, 0}},         {1280, 720, 2.0f / 3, {0, 0}},  // same shape
      {1280, 1024, 2.0f / 3, {0, 152}},                                   // taller: bars above and below
      {2560, 1080, 1.0f, {320, 0}},                                       // wider: bars at the sides
      {0, 0, 1.0f / 1920, {0, 0.21875f}},  // a minimised window counts as one pixel
  };
  for (const auto& c : cases) {
    const Letterbox box(c.width, c.height);
    EXPECT_FLOAT_EQ(box.scale(), c.scale) << c.width << 'x' << c.height;
    EXPECT_NEAR(box.origin().x, c.origin.x, 1e-3) << c.width << 'x' << c.height;
    EXPECT_NEAR(box.origin().y, c.origin.y, 1e-3) << c.width << 'x' << c.height;
  }
}

TEST(Letterbox, MapsPointsBothWaysAndKnowsItsBars) {
  const Letterbox box(1280, 1024);
  const glm::vec2 button{760, 780};
  const glm::vec2 window = box.toWindow(button);
  EXPECT_NEAR(window.x, 760 * 2.0f / 3, 1e-3);
  EXPECT_NEAR(window.y, 152 + 780 * 2.0f / 3, 1e-3);
  EXPECT_NEAR(box.toCanvas(window).x, button.x, 1e-3);
  EXPECT_NEAR(box.toCanvas(window).y, button.y, 1e-3);
  // The picture covers y from 152 to 872 here, so 100 and 1000 lie on the bars and 512 does not.
  EXPECT_TRUE(box.onBar({640, 100}));
  EXPECT_TRUE(box.onBar({640, 1000}));
  EXPECT_FALSE(box.onBar({640, 512}));
}

}  // namespace
