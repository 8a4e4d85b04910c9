#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/backend/desktop/DesktopFrontEnd.h"
#include "platform/backend/desktop/Letterbox.h"
#include "platform/kit/KitScenarioCommands.h"
#include "platform/scenario/ScenarioInterpreter.h"
#include "platform/ui/UiTypes.h"
#include "profile/ShippedGame.h"

namespace testing_support {

/// The shipped game on the simulated clock, shown in an off-screen 1280 × 720 window (SDL's offscreen
/// driver over Mesa's software GL). Skips, saying why, where no GL context can be had.
class DesktopFixture : public ::testing::Test {
 protected:
  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 720;

  /// The simulated clock at `framesPerSecond`: below 50 a frame runs several fixed steps.
  explicit DesktopFixture(double framesPerSecond = 60) : game({}, 1, framesPerSecond) {}

  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string why;
    frontEnd = platform::desktop::DesktopFrontEnd::open(game.engine, {kWidth, kHeight, false, true}, why);
    if (!frontEnd) GTEST_SKIP() << "no window here: " << why;
  }

  /// Runs scenario lines (a failure fails the test).
  void run(const std::string& script) {
    platform::kit::registerKitScenarioCommands();
    platform::ScenarioInterpreter interpreter(game.engine);
    const platform::ScenarioResult result = interpreter.run(platform::ScenarioScript::parse(script));
    ASSERT_TRUE(result.ok()) << "line " << result.line << ": " << result.outcome.message;
  }

  /// The window pixel at a canvas point, as 0-1 colour.
  static platform::Color pixel(const platform::desktop::Picture& picture, glm::vec2 canvas) {
    const glm::vec2 window = platform::desktop::Letterbox(picture.width, picture.height).toWindow(canvas);
    const std::uint8_t* p = picture.at(static_cast<int>(window.x), static_cast<int>(window.y));
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1.0f};
  }

  static bool near(const platform::Color& a, const platform::Color& b, float tolerance = 0.02f) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
  }

  ShippedGame game;
  std::unique_ptr<platform::desktop::DesktopFrontEnd> frontEnd;
};

}  // namespace testing_support
