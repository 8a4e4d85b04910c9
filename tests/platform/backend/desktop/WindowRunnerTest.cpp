#include <gtest/gtest.h>

#include "platform/backend/desktop/PngFile.h"
#include "platform/backend/desktop/SpritePalette.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

namespace {

TEST(WindowRunner, WritesTheLastFrameAsAPictureWhenTheRunEnds) {
  testing_support::TempDir dir;
  const auto shot = dir.path() / "shot.png";
  const auto result =
      testing_support::runProcess(SQUADFIRE_RUNNER,
                                  {"--window", "--size", "640x360", "--seconds", "0.3", "--seed", "1",
                                   "--profile", (dir.path() / "p.db").string(), "--config-server",
                                   "http://127.0.0.1:9", "--trace", "--screenshot", shot.string()},
                                  dir.path(), {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"});
  if (result.exitCode == 2 && result.err.find("cannot open the window") != std::string::npos)
    GTEST_SKIP() << "no window here: " << result.err;
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_NE(result.out.find("scene: Splash"), std::string::npos) << result.out;
  std::string why;
  const auto picture = platform::desktop::PngFile::read(shot, why);
  ASSERT_TRUE(picture) << why;
  EXPECT_EQ(picture->width, 640);
  EXPECT_EQ(picture->height, 360);
  const std::uint8_t* middle = picture->at(320, 180);
  const platform::Color splash = platform::desktop::SpritePalette::of("splash");
  EXPECT_NEAR(middle[0] / 255.0, splash.r, 0.02);
  EXPECT_NEAR(middle[2] / 255.0, splash.b, 0.02);
}

// The bytes sit in the stream's buffer until the close: a device with no room fails only there.
TEST(WindowRunner, APictureThatCannotReachItsDeviceIsAnError) {
  const platform::desktop::Picture picture{64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 200)};
  EXPECT_NE(platform::desktop::PngFile::write("/dev/full", picture), "");
}

}  // namespace
