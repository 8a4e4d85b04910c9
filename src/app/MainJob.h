#pragma once

namespace app {

/// What `squadfire` does with no arguments. Today: a headless run from launch until the main menu has
/// loaded, plus one second, printing the trace; exit 0, or 1 when the menu never comes.
int runMainJob();

}  // namespace app
