#pragma once

#include <functional>
#include <string>

#include "app/LaunchSettings.h"
#include "platform/scenario/ScenarioInterpreter.h"

namespace app {

/// `squadfire --headless ...`: runs the scenario script, then `--seconds` more, and turns the outcome
/// into the exit code: 0 every expectation held, 1 one failed, 2 bad usage or script.
class HeadlessRun {
 public:
  /// Wraps the script's run (a window shows it): given the engine and the run, answers the exit code.
  using Around = std::function<int(platform::Engine& engine, const std::function<int()>& runScript)>;

  explicit HeadlessRun(LaunchSettings settings, Around around = {})
      : settings_(std::move(settings)), around_(std::move(around)) {}

  int run();

 private:
  /// False (with the reason printed) when the script cannot be read or parsed.
  bool readScript();
  int drive(platform::Engine& engine) const;
  /// Prints a failure or a script error; returns the exit code.
  int report(const platform::ScenarioResult& result) const;

  LaunchSettings settings_;
  Around around_;
  std::string scriptText_;
  platform::ScenarioScript script_;
};

}  // namespace app
