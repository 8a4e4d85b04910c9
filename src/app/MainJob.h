#pragma once

namespace app {

/// What `squadfire` does with no arguments: the bot plays six levels from launch on a fresh temporary
/// profile (`--autoplay --levels 6`), printing the trace and the summary; exit 0, or 1 when it got stuck.
int runMainJob();

}  // namespace app
