#include "app/Launcher.h"

#include <cstdio>
#include <iostream>
#include <random>

#include "content/DataCheck.h"
#include "content/GameSetup.h"
#include "platform/assets/Assets.h"
#include "platform/assets/DataStamp.h"
#include "platform/backend/CurlHttpClient.h"
#include "platform/backend/desktop/WallFrameClock.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineSettings.h"
#include "platform/core/LaunchOptions.h"
#include "platform/device/UserFolders.h"
#include "platform/log/DebugLog.h"
#include "platform/store/PreferenceStore.h"
#include "platform/time/SimulatedFrameClock.h"
#include "platform/trace/Trace.h"

namespace app {

namespace {

constexpr int kFailed = 1;
constexpr int kSetUpError = 2;
constexpr int kProfileNotSaved = 3;

std::filesystem::path profilePath(const LaunchSettings& settings) {
  return settings.profile.empty() ? platform::PreferenceStore::defaultLocation()
                                  : std::filesystem::path(settings.profile);
}

platform::EngineSettings engineSettings(const LaunchSettings& settings, std::uint32_t seed,
                                        std::unique_ptr<platform::HttpClient> http) {
  platform::EngineSettings engine;
  if (settings.wallClock)
    engine.clock = std::make_unique<platform::desktop::WallFrameClock>();
  else
    engine.clock = std::make_unique<platform::SimulatedFrameClock>(settings.framesPerSecond);
  engine.seed = seed;
  engine.assets = platform::Assets(settings.assets.empty() ? platform::Assets::besideExecutable()
                                                           : std::filesystem::path(settings.assets));
  engine.http = std::move(http);
  return engine;
}

/// Opening the profile may log (a damaged file moved aside) before there is a trace to show it in.
platform::PreferenceStore openProfile(const std::filesystem::path& file,
                                      std::vector<platform::CapturingLogSink::Line>& earlyLog) {
  platform::CapturingLogSink capture;
  auto store = platform::PreferenceStore::open(file);
  earlyLog = capture.lines();
  return store;
}

std::string folderOf(const std::filesystem::path& file) {
  std::error_code error;
  const auto absolute = std::filesystem::absolute(file, error);
  return (error ? file : absolute).parent_path().string();
}

void printEvent(const platform::TraceEvent& event) {
  const std::string line = event.format();
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
}

bool shippedDataIsSound(platform::Engine& engine) {
  // Building every scene is most of a start: files that passed before, unchanged, pass again.
  const std::filesystem::path cache = platform::UserFolders::cache();
  const platform::DataStamp stamp(engine.assets().root(), cache.empty() ? cache : cache / "squadfire");
  if (stamp.matches()) return true;
  const std::vector<std::string> faults = content::checkShippedData(engine);
  for (const std::string& fault : faults) std::cerr << "squadfire: broken game data: " << fault << '\n';
  if (faults.empty()) stamp.record();
  return faults.empty();
}

}  // namespace

int Launcher::run(const Body& body) const {
  // Made first: it starts loading libcurl, which takes longer than everything the start does before its
  // first download, so the load runs beside the profile's open, the data check and the first scene.
  auto http = std::make_unique<platform::CurlHttpClient>();
  const std::filesystem::path profile = profilePath(settings_);
  std::vector<platform::CapturingLogSink::Line> earlyLog;
  platform::PreferenceStore store = openProfile(profile, earlyLog);
  platform::PreferenceStore::install(&store);

  const std::uint32_t seed = settings_.seed ? *settings_.seed : std::random_device{}();
  platform::Engine engine(engineSettings(settings_, seed, std::move(http)));
  if (settings_.trace) engine.trace().addListener(printEvent);
  // The player's log saw these lines as they were logged: only the trace still needs them.
  for (const auto& line : earlyLog) engine.trace().emit(platform::logLevelName(line.level), line.message);
  setLaunchOptions(engine, folderOf(profile));
  content::setUpGame(engine);
  engine.setCommitHook([&store] { store.Save(); });

  int exitCode = kSetUpError;
  // Refused before anything runs: broken data would only show later as a stuck or unwinnable level. A
  // folder named with --assets is a developer's own, often partial, set and is taken as it is.
  if (settings_.assets.empty() && !shippedDataIsSound(engine)) {
  } else if (const std::string error = loadFirstScene(engine); !error.empty()) {
    std::cerr << "squadfire: cannot load the first scene: " << error << '\n';
  } else {
    exitCode = body(engine);
  }
  engine.quit();
  // The quit's own commit may have failed on a lock; the last try waits for it, and a loss is not an
  // exit code of success.
  if (!store.Flush()) {
    std::cerr << "squadfire: the last changes to the profile " << profile.string() << " could not be saved\n";
    if (exitCode == 0) exitCode = kProfileNotSaved;
  }
  std::fflush(stdout);
  // A failure in a run with a random seed can only be repeated with that seed.
  if (exitCode == kFailed && !settings_.seed)
    std::cerr << "squadfire: random seed " << seed << " (repeat with --seed)\n";
  return exitCode;
}

void Launcher::setLaunchOptions(platform::Engine& engine, const std::string& dataDir) const {
  platform::LaunchOptions& options = engine.launchOptions();
  if (!settings_.script.empty()) options.set("scenario", "true");
  if (!settings_.configServer.empty()) options.set("config-server", settings_.configServer);
  options.set("data-dir", dataDir);
}

std::string Launcher::loadFirstScene(platform::Engine& engine) const {
  return settings_.scene.empty() ? engine.loadSceneNow(0) : engine.loadSceneNow(settings_.scene);
}

}  // namespace app
