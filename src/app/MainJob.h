#pragma once

#include "app/LaunchSettings.h"

namespace app {

/// What `squadfire` does without --headless: the bot plays from launch (`--autoplay`, six levels unless
/// `--levels`) on a fresh temporary profile unless `--profile`, printing the trace, the summary and the
/// run's figures; exit 0, or 1 when it got stuck.
int runMainJob(LaunchSettings settings = {});

}  // namespace app
