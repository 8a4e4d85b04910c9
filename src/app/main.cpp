#include <cstdio>
#include <iostream>

#include "app/AutoplayRun.h"
#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "app/MainJob.h"
#include "app/WindowRun.h"
#include "platform/device/UserFolders.h"
#include "platform/log/PlayerLogSink.h"

namespace {

std::filesystem::path logFile() {
  const std::filesystem::path state = platform::UserFolders::state();
  return state.empty() ? state : state / "squadfire" / "squadfire.log";
}

int run(int argc, char** argv) {
  // With no arguments: a window when there is a display to show it on, else the headless main job.
  if (argc <= 1) return app::WindowRun::displayAvailable() ? app::WindowRun({}, {}).run() : app::runMainJob();
  app::CommandLine line = app::CommandLine::parse(argc, argv);
  if (line.exitCode) return *line.exitCode;
  if (line.window) return app::WindowRun(std::move(line.settings), *line.window).run();
  if (line.mainJob) return app::runMainJob(std::move(line.settings));
  if (line.settings.autoplay) return app::AutoplayRun(std::move(line.settings)).run();
  return app::HeadlessRun(std::move(line.settings)).run();
}

}  // namespace

int main(int argc, char** argv) {
  // Line by line, so that the trace and a failure come out in order even when a run ends abruptly.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  // Whatever the mode, a warning reaches the player, now and in the log read later.
  const platform::PlayerLogSink playerLog("squadfire", std::cerr, platform::LogFile(logFile()));
  return run(argc, argv);
}
