#pragma once

namespace platform::kit {

/// Adds the shooter kit's commands to the scenario language: "kit walk|aim|goto|collide|kill|damage|
/// ai|god ...", "expect enemies N" and "print enemies" (docs/scenario-commands-kit.md). Call once
/// before a run; calling again is harmless.
void registerKitScenarioCommands();

}  // namespace platform::kit
