#pragma once

#include <string>
#include <string_view>

#include "platform/scenario/ScenarioVerb.h"

namespace platform {

class Engine;
class TargetResolver;
struct ResolvedTarget;

/// The `expect` lines of the scenario language. Each checks the state between two frames.
class ScenarioExpectations {
 public:
  ScenarioExpectations(Engine& engine, const TargetResolver& targets) : engine_(engine), targets_(targets) {}

  /// Checks "expect SUBJECT WORDS..." (`words` after "expect"). Subjects that services add are looked
  /// up in ScenarioCommands::global() when no built-in one matches.
  ScenarioOutcome check(ScenarioWords words);

 private:
  ScenarioOutcome scene(ScenarioWords words);
  ScenarioOutcome active(ScenarioWords words) { return activity(words[0], true); }
  ScenarioOutcome inactive(ScenarioWords words) { return activity(words[0], false); }
  ScenarioOutcome interactable(ScenarioWords words) { return interactability(words[0], true); }
  ScenarioOutcome notInteractable(ScenarioWords words) { return interactability(words[0], false); }
  ScenarioOutcome text(ScenarioWords words);
  ScenarioOutcome pref(ScenarioWords words);
  ScenarioOutcome field(ScenarioWords words);
  ScenarioOutcome timescale(ScenarioWords words);
  ScenarioOutcome cursor(ScenarioWords words);
  ScenarioOutcome log(ScenarioWords words);
  ScenarioOutcome nolog(ScenarioWords words);

  ScenarioOutcome activity(const std::string& target, bool expected);
  ScenarioOutcome interactability(const std::string& target, bool expected);
  /// Why a search of the trace could not see every line since launch.
  std::string forgotten() const;

  Engine& engine_;
  const TargetResolver& targets_;
};

}  // namespace platform
