#include "DesktopFixture.h"
#include "platform/core/Engine.h"
#include "platform/device/QualitySettings.h"

namespace {

using platform::desktop::Picture;

/// Pixels whose colour differs by more than a rounding between two pictures of one size.
int pixelsApart(const Picture& a, const Picture& b) {
  int count = 0;
  for (std::size_t i = 0; i < a.rgba.size(); i += 4)
    for (std::size_t channel = 0; channel < 3; ++channel)
      if (std::abs(a.rgba[i + channel] - b.rgba[i + channel]) > 8) {
        ++count;
        break;
      }
  return count;
}

double meanBrightness(const Picture& picture) {
  double sum = 0;
  for (std::size_t i = 0; i < picture.rgba.size(); i += 4)
    sum += picture.rgba[i] + picture.rgba[i + 1] + picture.rgba[i + 2];
  return sum / (static_cast<double>(picture.rgba.size()) / 4 * 3 * 255);
}

class GraphicsQualityTest : public testing_support::DesktopFixture {};

// One frame of a level drawn at each quality level: each level's edges of the world fall on other
// pixels than the next one's, while the picture stays the same scene (not black, not shifted).
TEST_F(GraphicsQualityTest, EachLevelDrawsTheWorldAtItsOwnResolution) {
  run("pref set SelectedEnvironment int 0\npref set 0Level_Num int 1\npref set 0Complete_Level int 2\n"
      "load Chapter_1\nframes 3\nkit ai off\nwait 1\nclick #OkButton\nwait 1\n");
  std::vector<Picture> pictures;
  for (const int level : {2, 1, 0}) {
    game.engine.quality().setLevel(level);
    pictures.push_back(frontEnd->capture());
  }
  const int all = kWidth * kHeight;
  for (std::size_t i = 1; i < pictures.size(); ++i) {
    SCOPED_TRACE("level " + std::to_string(2 - i));
    const int apart = pixelsApart(pictures[i], pictures[i - 1]);
    EXPECT_GT(apart, 200);
    EXPECT_LT(apart, all / 10);
    EXPECT_NEAR(meanBrightness(pictures[i]), meanBrightness(pictures[0]), 0.02);
  }
  game.engine.quality().setLevel(2);
  EXPECT_EQ(pixelsApart(frontEnd->capture(), pictures[0]), 0) << "the full level draws as before";
}

}  // namespace
