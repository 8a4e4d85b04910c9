/*
 * Runs a scenario against a launched engine and maps its outcome to an exit code. The script is
 * read and parsed before Launcher starts, then drive interprets it inside the launcher's body,
 * through the optional wrapper when there is one. Both the parsing and the run end in report.
 */
#include "app/HeadlessRun.h"

#include <iostream>

#include "app/Launcher.h"
#include "app/ScriptFile.h"
#include "platform/ads/AdScenarioCommands.h"
#include "platform/kit/KitScenarioCommands.h"

namespace app {

namespace {

// Launcher prints the random seed when a body returns 1, so this value must match its own kFailed.
constexpr int kFailed = 1;
constexpr int kBadScript = 2;

}  // namespace

int HeadlessRun::run() {
  // A malformed script is reported before anything runs.
  if (!settings_.script.empty() && !readScript()) return kBadScript;
  return Launcher(settings_).run([this](platform::Engine& engine) { return drive(engine); });
}

bool HeadlessRun::readScript() {
  std::string why;
  auto text = ScriptFile::read(settings_.script, why);
  if (!text) {
    std::cerr << "squadfire: the script " << settings_.script << ' ' << why << '\n';
    return false;
  }
  // Stored before parsing, because report quotes the faulty line from it.
  scriptText_ = std::move(*text);
  script_ = platform::ScenarioScript::parse(scriptText_);
  if (script_.ok()) return true;
  report({platform::ScenarioOutcome::badScript(script_.error), script_.errorLine});
  return false;
}

int HeadlessRun::drive(platform::Engine& engine) const {
  // The lines that services add to the language.
  platform::registerAdScenarioCommands();
  platform::kit::registerKitScenarioCommands();
  platform::ScenarioInterpreter interpreter(engine, settings_.framesPerSecond);
  const auto runScript = [&] {
    platform::ScenarioResult result = interpreter.run(script_);
    // A failed script skips the extra seconds; otherwise the result of advancing replaces the
    // script's and decides the exit code.
    if (result.ok() && settings_.seconds) result = interpreter.advance(*settings_.seconds);
    return report(result);
  };
  return around_ ? around_(engine, runScript) : runScript();
}

int HeadlessRun::report(const platform::ScenarioResult& result) const {
  switch (result.outcome.kind) {
    case platform::ScenarioOutcome::Kind::Ok: return 0;
    case platform::ScenarioOutcome::Kind::Failed:
      std::cout << "FAIL line " << result.line << ": " << result.outcome.message << std::endl;
      return kFailed;
    case platform::ScenarioOutcome::Kind::BadScript:
      std::cerr << "squadfire: " << settings_.script << " line " << result.line << ": "
                << result.outcome.message << "\n  " << result.line << " | "
                << platform::ScenarioScript::lineOf(scriptText_, result.line) << '\n';
      return kBadScript;
  }
  // Reached only by a kind that no case above handles.
  return kBadScript;
}

}  // namespace app
