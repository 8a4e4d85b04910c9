#pragma once

namespace platform {

/// Adds "ads fill", "ads finish", "expect ad shown" and "expect ad none" to the scenario language
/// (docs/scenario-commands-ads.md). Call once before a run; calling again is harmless.
void registerAdScenarioCommands();

}  // namespace platform
