#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace app {

namespace {

constexpr int kUsageError = 2;

void describeOptions(CLI::App& cli, LaunchSettings& settings, bool& headless) {
  cli.add_flag("--headless", headless, "Run the engine frame by frame on the simulated clock");
  cli.add_option("--script", settings.script, "Scenario file to run")->check(CLI::ExistingFile);
  cli.add_option("--profile", settings.profile, "Profile file (default: the player's profile)");
  cli.add_option("--assets", settings.assets, "Folder of shipped files (default: beside the executable)")
      ->check(CLI::ExistingDirectory);
  cli.add_option("--seed", settings.seed, "Seed of the random source (default: a random one)");
  cli.add_option("--fps", settings.framesPerSecond, "Frames per second of the simulated clock")
      ->check(CLI::Range(1, 1000));
  cli.add_option("--scene", settings.scene, "First scene (default: build index 0)");
  cli.add_option("--seconds", settings.seconds, "Real seconds to run, after the script if there is one")
      ->check(CLI::NonNegativeNumber);
  cli.add_flag("--trace", settings.trace, "Print every trace event as it happens: [R G] kind: details");
  cli.add_option("--config-server", settings.configServer, "URL of the configuration server");
}

}  // namespace

CommandLine CommandLine::parse(int argc, const char* const* argv) {
  CommandLine line;
  bool headless = false;
  CLI::App cli{"squadfire: a first-person shooter for phones. With no options it runs its main job.",
               "squadfire"};
  describeOptions(cli, line.settings, headless);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << cli.help();
    line.exitCode = 0;
    return line;
  } catch (const CLI::ParseError& error) {
    std::cerr << "squadfire: " << error.what() << "\nRun 'squadfire --help' for the options.\n";
    line.exitCode = kUsageError;
    return line;
  }
  if (!headless) {
    // Without --headless the options will belong to the desktop front-end, which does not exist yet.
    std::cerr << "squadfire: these options need --headless\nRun 'squadfire --help' for the options.\n";
    line.exitCode = kUsageError;
  }
  return line;
}

}  // namespace app
