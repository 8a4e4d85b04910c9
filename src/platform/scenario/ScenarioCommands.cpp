/*
 * Creates the process-wide table of added scenario commands on first use.
 */
#include "platform/scenario/ScenarioCommands.h"

namespace platform {

ScenarioCommands& ScenarioCommands::global() {
  static ScenarioCommands commands;
  return commands;
}

}  // namespace platform
