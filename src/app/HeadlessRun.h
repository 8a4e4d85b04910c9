#pragma once

#include <string>

#include "app/LaunchSettings.h"
#include "platform/scenario/ScenarioInterpreter.h"

namespace app {

/// `squadfire --headless ...`: runs the scenario script, then `--seconds` more, and turns the outcome
/// into the exit code: 0 every expectation held, 1 one failed, 2 bad usage or script.
class HeadlessRun {
 public:
  explicit HeadlessRun(LaunchSettings settings) : settings_(std::move(settings)) {}

  int run();

 private:
  /// False (with the reason printed) when the script cannot be read or parsed.
  bool readScript();
  int drive(platform::Engine& engine) const;
  /// Prints a failure or a script error; returns the exit code.
  int report(const platform::ScenarioResult& result) const;

  LaunchSettings settings_;
  std::string scriptText_;
  platform::ScenarioScript script_;
};

}  // namespace app
