#include "app/WindowRun.h"

#include <iostream>

#include "app/AutoplayRun.h"
#include "app/HeadlessRun.h"
#include "app/RememberedWindow.h"
#include "app/WindowBindings.h"
#include "platform/backend/desktop/DesktopFrontEnd.h"
#include "platform/core/Engine.h"
#include "platform/log/DebugLog.h"

namespace app {

namespace {

constexpr int kSetUpError = 2;

}  // namespace

WindowRun::WindowRun(LaunchSettings settings, WindowSettings window)
    : settings_(std::move(settings)), window_(std::move(window)) {
  settings_.wallClock = true;
}

int WindowRun::run() {
  return HeadlessRun(settings_,
                     [this](platform::Engine& engine, const std::function<int()>& runScript) {
                       return around(engine, runScript);
                     })
      .run();
}

int WindowRun::around(platform::Engine& engine, const std::function<int()>& runScript) const {
  std::string why;
  auto frontEnd = platform::desktop::DesktopFrontEnd::open(engine, RememberedWindow::options(window_), why);
  if (!frontEnd) {
    // Logged, so that a player who started the game from a menu finds why in the log file.
    platform::DebugLog::error("cannot open the window: " + why);
    return kSetUpError;
  }
  frontEnd->setScreenshotFolder(RememberedWindow::screenshotFolder());
  bindWindowToGame(*frontEnd);
  frontEnd->attach(true);
  int exitCode = 0;
  // With neither the bot, a script nor a time limit the player plays until closing the window or quitting.
  if (settings_.autoplay)
    exitCode = AutoplayRun(settings_).drive(engine);
  else if (settings_.script.empty() && !settings_.seconds)
    while (!engine.hasQuit()) engine.runFrame();
  else
    exitCode = runScript();
  RememberedWindow::keep(frontEnd->window());
  if (!window_.screenshot.empty()) {
    if (const std::string error = platform::desktop::PngFile::write(window_.screenshot, frontEnd->capture());
        !error.empty()) {
      std::cerr << "squadfire: the screenshot " << window_.screenshot << ' ' << error << '\n';
      if (exitCode == 0) exitCode = kSetUpError;
    }
  }
  return exitCode;
}

}  // namespace app
