#include "app/AutoplayRun.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>

#include "app/Launcher.h"
#include "autoplay/Autoplayer.h"
#include "platform/core/Engine.h"
#include "platform/time/Time.h"

namespace app {

namespace {

constexpr int kStuck = 1;

/// Peak resident memory of this process so far, MB.
double peakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

/// Resident memory of this process now, MB (0 when /proc cannot tell).
double residentMegabytes() {
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  if (!statm) return 0.0;
  long pages = 0;
  long resident = 0;
  const bool read = std::fscanf(statm, "%ld %ld", &pages, &resident) == 2;
  std::fclose(statm);
  return read ? static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0)
              : 0.0;
}

/// Wall-clock seconds since `start`.
double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void printFigures(const char* what, platform::Engine& engine, std::chrono::steady_clock::time_point start) {
  const double simulated = engine.time().unscaledTime();
  const double wall = secondsSince(start);
  // The two counts come from different sources: the peak is never shown below the present.
  const double resident = residentMegabytes();
  std::fprintf(
      stderr,
      "figures: %s: %.1f s simulated in %.3f s (%.0fx real time), resident %.1f MB, peak %.1f MB, %zu live "
      "components\n",
      what, simulated, wall, wall > 0.0 ? simulated / wall : 0.0, resident,
      std::max(resident, peakResidentMegabytes()), engine.componentCount());
}

}  // namespace

int AutoplayRun::run() const {
  return Launcher(settings_).run([this](platform::Engine& engine) { return drive(engine); });
}

int AutoplayRun::drive(platform::Engine& engine) const {
  const auto start = std::chrono::steady_clock::now();
  autoplay::AutoplaySettings bot;
  bot.levels = settings_.levels;
  bot.endlessEvery = settings_.endlessEvery;
  bot.framesPerSecond = settings_.framesPerSecond;
  int levelsSeen = 0;
  // With the trace on, its autoplay lines already carry each level and the summary.
  autoplay::Autoplayer player(engine, bot, [&](const std::string& line) {
    if (!settings_.trace) std::cout << line << '\n';
    if (settings_.figures && line.starts_with("level "))
      printFigures(("level " + std::to_string(++levelsSeen)).c_str(), engine, start);
  });
  const int exitCode = player.run();
  if (player.stuck()) std::cerr << "squadfire: autoplay stopped: " << *player.stuck() << '\n';
  if (settings_.figures) printFigures("run", engine, start);
  return exitCode == 0 ? 0 : kStuck;
}

}  // namespace app
