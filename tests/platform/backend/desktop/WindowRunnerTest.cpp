/*
 * Starts the built runner as a child process and judges it from outside, by its exit code, output,
 * log file and the screenshot it leaves. The child gets an offscreen video driver and mostly a
 * dummy audio driver, so no display or sound card is needed. Each test works in a temporary folder
 * that holds the profile, so a player's own profile is not touched. Where no window can be opened,
 * the tests that need one skip instead of failing.
 */
#include <gtest/gtest.h>

#include "platform/assets/Assets.h"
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
  // Exit code 2 alone is not enough to skip, since the message must name the window as well; other
  // failures go on to the assertion below.
  if (result.exitCode == 2 && result.err.find("cannot open the window") != std::string::npos)
    GTEST_SKIP() << "no window here: " << result.err;
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_NE(result.out.find("scene: Splash"), std::string::npos) << result.out;
  std::string why;
  const auto picture = platform::desktop::PngFile::read(shot, why);
  ASSERT_TRUE(picture) << why;
  EXPECT_EQ(picture->width, 640);
  EXPECT_EQ(picture->height, 360);
  // The centre of the 640 by 360 picture. Its bytes run from 0 to 255 and the palette's from 0 to
  // 1, hence the division; 0.02 allows about five steps of a byte.
  const std::uint8_t* middle = picture->at(320, 180);
  const platform::Color splash = platform::desktop::SpritePalette::of("splash");
  EXPECT_NEAR(middle[0] / 255.0, splash.r, 0.02);
  EXPECT_NEAR(middle[2] / 255.0, splash.b, 0.02);
}

// The window opens at the size it had last; --size still wins for the run it is given to.
TEST(WindowRunner, TheWindowSizeIsRememberedInTheProfile) {
  // One folder for the four runs: the profile in it is what carries the size from one run to the
  // next.
  testing_support::TempDir dir;
  const auto run = [&](std::vector<std::string> extra) {
    std::vector<std::string> arguments{"--window",
                                       "--seconds",
                                       "0.1",
                                       "--profile",
                                       (dir.path() / "p.db").string(),
                                       "--config-server",
                                       "http://127.0.0.1:9",
                                       "--screenshot",
                                       (dir.path() / "shot.png").string()};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return testing_support::runProcess(SQUADFIRE_RUNNER, arguments, dir.path(),
                                       {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"});
  };
  // The order matters. The first run has no profile yet and opens at the default size, the second
  // asks for 800 by 600, the third gets that size without asking, and the fourth shows that --size
  // beats the remembered one.
  const std::pair<std::vector<std::string>, std::pair<int, int>> runs[] = {
      {{}, {1280, 720}},
      {{"--size", "800x600"}, {800, 600}},
      {{}, {800, 600}},
      {{"--size", "640x360"}, {640, 360}}};
  for (const auto& [extra, size] : runs) {
    const auto result = run(extra);
    if (result.exitCode == 2 && result.err.find("cannot open the window") != std::string::npos)
      GTEST_SKIP() << "no window here: " << result.err;
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::string why;
    // Each run writes the same file, so it has to be read before the next run starts.
    const auto picture = platform::desktop::PngFile::read(dir.path() / "shot.png", why);
    ASSERT_TRUE(picture) << why;
    EXPECT_EQ(std::pair(picture->width, picture->height), size);
  }
}

// A player who started the game from a menu finds what went wrong in the log as well as on stderr.
TEST(WindowRunner, AMissingFontOrSoundDeviceIsToldOnStderrAndInTheLog) {
  struct Case {
    std::string variable;
    int exitCode;
    std::string level;
    std::string message;
  };
  // A font that cannot be found ends the run with code 2, while a missing sound device is only a
  // warning and the game runs on without sound.
  const Case cases[] = {
      {"SQUADFIRE_FONT=/nowhere/font.ttf", 2, "error",
       "cannot open the window: SQUADFIRE_FONT names /nowhere/font.ttf"},
      {"SDL_AUDIODRIVER=no-such-driver", 0, "warning", "no sound: the audio device cannot be opened"},
  };
  for (const Case& c : cases) {
    testing_support::TempDir dir;
    // In the second case the environment names SDL_AUDIODRIVER twice, the case's own value first.
    // The expected warning appears only if that one counts and not the dummy after it.
    const auto result =
        testing_support::runProcess(SQUADFIRE_RUNNER,
                                    {"--window", "--seconds", "0.1", "--profile",
                                     (dir.path() / "p.db").string(), "--config-server", "http://127.0.0.1:9"},
                                    dir.path(),
                                    {c.variable, "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                     "XDG_STATE_HOME=" + dir.path().string()});
    // The trailing "no" matters: the font case expects "cannot open the window: SQUADFIRE_FONT",
    // which must be checked and not skipped.
    if (result.err.find("cannot open the window: no") != std::string::npos)
      GTEST_SKIP() << "no window here: " << result.err;
    EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
    EXPECT_NE(result.err.find("squadfire: " + c.level + ": " + c.message), std::string::npos) << result.err;
    // XDG_STATE_HOME points the log into the temporary folder. A log that was not written reads as
    // empty text and fails the check below.
    const std::string logged =
        platform::Assets::readFile(dir.path() / "squadfire" / "squadfire.log").value_or("");
    EXPECT_NE(logged.find(c.message), std::string::npos) << logged;
  }
}

// The bytes sit in the stream's buffer until the close: a device with no room fails only there.
TEST(WindowRunner, APictureThatCannotReachItsDeviceIsAnError) {
  // 64 by 64 pixels of four bytes. /dev/full is a Linux device that can be opened but refuses data
  // for lack of space, and write must answer with a non-empty reason.
  const platform::desktop::Picture picture{64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 200)};
  EXPECT_NE(platform::desktop::PngFile::write("/dev/full", picture), "");
}

}  // namespace
