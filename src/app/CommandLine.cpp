/*
 * Turns the arguments into a CommandLine that holds either the settings of a run or an exit code
 * that ends the process. CLI11 writes paths and flags straight into the settings, while numbers
 * wait as text in NumberOptions until readNumbers and readSize convert and range-check them.
 * Around those come the checks that weigh several options against each other and against the
 * chosen mode. The checking helpers answer with a reason, an empty string meaning no objection,
 * and parse hands the first reason it meets to usageError.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "app/WindowRun.h"
#include "content/GameSetup.h"
#include "platform/reflect/Value.h"
#include "platform/scenario/ScenarioInterpreter.h"
#include "platform/text/NumberText.h"

namespace app {

namespace {

// The same 2 that HeadlessRun gives for a malformed script; 1 is what a run returns when it
// started and then failed or got stuck.
constexpr int kUsageError = 2;
// Both bounds are accepted values. The help text of --fps repeats them by hand, so change them
// together.
constexpr int kMinFramesPerSecond = 1;
constexpr int kMaxFramesPerSecond = 1000;

/// The numbers as written: the runner reads them as its scripts do (platform::NumberText).
struct NumberOptions {
  // An empty text means the option was not given. The settings cannot tell that, as their levels
  // start at 6 and their framesPerSecond at 60, so uselessOption looks at these texts instead.
  std::string levels;
  std::string endlessEvery;
  std::string seed;
  std::string framesPerSecond;
  std::string seconds;
  std::string size;
};

/// The flags of the two modes.
struct Modes {
  // Both false means the main job; parse refuses both true.
  bool headless = false;
  bool window = false;
};

void describeWindowOptions(CLI::App& cli, WindowSettings& window, NumberOptions& numbers, Modes& modes) {
  cli.add_flag("--window", modes.window, "Play in a window, on the wall clock");
  cli.add_flag("--fullscreen", window.fullscreen, "With --window: fill the screen");
  cli.add_option("--size", numbers.size, "With --window: its size, WxH (default 1280x720)");
  cli.add_option("--screenshot", window.screenshot, "With --window: write the last frame to this PNG file");
}

void describeOptions(CLI::App& cli, LaunchSettings& settings, NumberOptions& numbers, bool& headless) {
  cli.add_flag("--headless", headless, "Run the engine frame by frame on the simulated clock");
  // The callback runs inside cli.parse, so the throw leaves parsing and lands in the handler for
  // CLI::Success in parse, which does the printing.
  cli.add_flag_callback(
      "--version", [] { throw CLI::Success(); }, "Print the package identifier and version, then exit");
  cli.add_option("--script", settings.script, "Scenario file (or readable stream) to run")
      ->check(CLI::ExistingFile);
  // No existence check here, unlike --script and --assets: the file may still have to be created.
  // checkProfile looks at its folder instead.
  cli.add_option("--profile", settings.profile, "Profile file (default: the player's profile)");
  cli.add_option("--assets", settings.assets, "Folder of shipped files (default: beside the executable)")
      ->check(CLI::ExistingDirectory);
  cli.add_option("--seed", numbers.seed,
                 "Seed of the random source, 0 to 4294967295 (default: a random one)");
  cli.add_option("--fps", numbers.framesPerSecond, "Frames per second of the simulated clock, 1 to 1000");
  cli.add_option("--scene", settings.scene, "First scene (default: build index 0)");
  cli.add_option("--seconds", numbers.seconds,
                 "Real seconds to run, 0 to 86400, after the script if there is one");
  cli.add_flag("--trace", settings.trace, "Print every trace event as it happens: [R G] kind: details");
  cli.add_option("--config-server", settings.configServer, "URL of the configuration server");
  cli.add_flag("--autoplay", settings.autoplay, "A bot plays from launch through menus, levels and results");
  cli.add_option("--levels", numbers.levels, "Levels the bot plays, 1 to 100000 (default 6)");
  cli.add_option("--autoplay-endless", numbers.endlessEvery,
                 "Every Nth game of the bot is the endless mode, 0 to 100000 (default 0: never)");
  cli.add_flag("--figures", settings.figures,
               "With --autoplay: per level, the speed, peak resident memory and live components on stderr");
}

/// A whole number of `option` within [min, max] into `out`; answers why not, empty when it is.
std::string readCount(const std::string& option, const std::string& text, int min, int max, int& out) {
  // The optional is tested before it is read, and `out` is written only once the range holds, so a
  // refused text leaves the default in place. With --levels 0, 0 is below the minimum 1 and the
  // answer is: --levels: "0" is not a count (1 to 100000).
  const auto value = platform::NumberText::toWhole<int>(text);
  if (!value || *value < min || *value > max)
    return option + ": \"" + text + "\" is not a count (" + std::to_string(min) + " to " +
           std::to_string(max) + ")";
  out = *value;
  return {};
}

std::string quoted(const std::string& word) {
  return "\"" + word + "\"";
}

/// Converts the numbers into `settings`; returns why one is wrong, empty when all are right.
std::string readNumbers(const NumberOptions& numbers, LaunchSettings& settings) {
  using platform::NumberText;
  // Repeated by hand in the help texts of --levels and --autoplay-endless.
  constexpr int kMaxCount = 100000;
  if (!numbers.levels.empty())
    if (auto why = readCount("--levels", numbers.levels, 1, kMaxCount, settings.levels); !why.empty())
      return why;
  // The minimum is 0 here, not 1 as for the levels, because 0 stands for never.
  if (!numbers.endlessEvery.empty())
    if (auto why = readCount("--autoplay-endless", numbers.endlessEvery, 0, kMaxCount, settings.endlessEvery);
        !why.empty())
      return why;
  if (!numbers.seed.empty()) {
    // The setting is itself an optional, so the result is stored as it comes. When --seed is
    // absent it stays empty, and Launcher then draws a random seed.
    settings.seed = NumberText::toWhole<std::uint32_t>(numbers.seed);
    if (!settings.seed)
      return "--seed: " + quoted(numbers.seed) + " is not a seed (" +
             NumberText::wholeRange<std::uint32_t>() + ")";
  }
  if (!numbers.framesPerSecond.empty()) {
    const auto fps = NumberText::toWhole<int>(numbers.framesPerSecond);
    if (!fps || *fps < kMinFramesPerSecond || *fps > kMaxFramesPerSecond)
      return "--fps: " + quoted(numbers.framesPerSecond) + " is not a frame rate (" +
             std::to_string(kMinFramesPerSecond) + " to " + std::to_string(kMaxFramesPerSecond) + ")";
    settings.framesPerSecond = *fps;
  }
  if (!numbers.seconds.empty()) {
    // The limit is the interpreter's own, since HeadlessRun passes this value on to
    // ScenarioInterpreter::advance.
    constexpr double kMax = platform::ScenarioInterpreter::kMaxSeconds;
    settings.seconds = NumberText::toDouble(numbers.seconds);
    if (!settings.seconds || *settings.seconds < 0 || *settings.seconds > kMax)
      return "--seconds: " + quoted(numbers.seconds) + " is not a number of seconds (0 to " +
             platform::formatFloat(kMax) + ")";
  }
  return {};
}

/// Reads `--size WxH`; returns why it is wrong, empty when right or absent.
std::string readSize(const std::string& size, WindowSettings& window) {
  if (size.empty()) return {};
  // For "1280x720" the cross is at index 4, giving "1280" before it and "720" from index 5.
  // Without a cross both sides become nullopt, so fits turns them down and one message covers each
  // way of being wrong.
  const auto cross = size.find('x');
  const auto width =
      cross == std::string::npos ? std::nullopt : platform::NumberText::toWhole<int>(size.substr(0, cross));
  const auto height =
      cross == std::string::npos ? std::nullopt : platform::NumberText::toWhole<int>(size.substr(cross + 1));
  const auto fits = [](std::optional<int> side) {
    return side && *side >= WindowSettings::kMinSide && *side <= WindowSettings::kMaxSide;
  };
  if (!fits(width) || !fits(height))
    return "--size: " + quoted(size) + " is not a window size (WxH, each " +
           std::to_string(WindowSettings::kMinSide) + " to " + std::to_string(WindowSettings::kMaxSide) + ")";
  // Written only after both sides fit, so a bad height never leaves a new width behind.
  window.width = *width;
  window.height = *height;
  window.sizeGiven = true;
  return {};
}

/// The folder a profile file would be made in must be there already: a mistyped path is told, not
/// silently created. A folder named as the profile would only be found unopenable later, and told as
/// a read-only profile.
std::string checkProfile(const std::string& profile) {
  if (profile.empty()) return {};
  std::error_code error;
  // The overload with an error code does not throw: a path that cannot be examined counts as not
  // being a folder, and goes on to the check of its parent.
  if (std::filesystem::is_directory(profile, error))
    return "--profile: " + profile + " is a folder, not a profile file (name a file in it, such as " +
           (std::filesystem::path(profile) / "profile.db").string() + ")";
  const std::filesystem::path folder = std::filesystem::path(profile).parent_path();
  // A bare name such as "profile.db" has an empty parent path, meaning the current folder, and is
  // accepted. For "saves/profile.db" the folder "saves" must exist.
  if (folder.empty() || std::filesystem::is_directory(folder, error)) return {};
  return "--profile: the folder " + folder.string() + " does not exist";
}

std::string checkConfigServer(const std::string& url) {
  if (url.empty() || url.starts_with("http://") || url.starts_with("https://")) return {};
  return "--config-server: " + quoted(url) + " is not an http:// or https:// address";
}

/// Why an option given would change nothing in the chosen run; empty when each one counts.
std::string uselessOption(const LaunchSettings& settings, const NumberOptions& numbers, const Modes& modes) {
  // The main job counts as a bot run because runMainJob turns autoplay on by itself. So --levels 3
  // alone is accepted, while --headless --levels 3 is refused until --autoplay is added.
  const bool mainJob = !modes.headless && !modes.window;
  const bool bot = settings.autoplay || mainJob;
  if (modes.window && !numbers.framesPerSecond.empty())
    return "--fps sets the simulated clock, and a window runs on the wall clock";
  if (!bot && (!numbers.levels.empty() || !numbers.endlessEvery.empty() || settings.figures))
    return "--levels, --autoplay-endless and --figures are for the bot: add --autoplay";
  if (mainJob && settings.trace) return "the main job prints its trace anyway: --trace changes nothing";
  if (mainJob && settings.figures) return "the main job prints its figures anyway: --figures changes nothing";
  if (settings.autoplay && !settings.scene.empty())
    return "--autoplay plays from launch: it takes no --scene";
  if (settings.autoplay && !numbers.seconds.empty())
    return "--autoplay plays its --levels to the end: it takes no --seconds";
  return {};
}

// Starts from a fresh CommandLine, so none of the half-read settings reach the caller, only the
// exit code.
CommandLine usageError(const std::string& why) {
  std::cerr << "squadfire: " << why << "\nRun 'squadfire --help' for the options.\n";
  CommandLine line;
  line.exitCode = kUsageError;
  return line;
}

}  // namespace

CommandLine CommandLine::parse(int argc, const char* const* argv) {
  CommandLine line;
  NumberOptions numbers;
  Modes modes;
  WindowSettings window;
  CLI::App cli{"squadfire: a first-person shooter for phones. With no options it runs its main job.",
               "squadfire"};
  // CLI11 keeps references to these locals and fills them during cli.parse, so they must outlive
  // that call. Options that are not given leave the defaults untouched.
  describeOptions(cli, line.settings, numbers, modes.headless);
  describeWindowOptions(cli, window, numbers, modes);
  try {
    // The handlers below go from the most derived type to the least: CallForHelp is a Success, and
    // Success is a ParseError. In another order, help would print the version, or both would end
    // as usage errors.
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << cli.help();
    line.exitCode = 0;
    return line;
  } catch (const CLI::Success&) {
    std::cout << content::kPackageIdentifier << ' ' << content::kVersion << '\n';
    line.exitCode = 0;
    return line;
  } catch (const CLI::ParseError& error) {
    return usageError(error.what());
  }
  if (modes.headless && modes.window) return usageError("give --headless or --window, not both");
  // Without --headless or --window the run is the main job, which chooses its own scene, script and length.
  if (!modes.headless && !modes.window &&
      (!line.settings.script.empty() || !line.settings.scene.empty() || !numbers.seconds.empty()))
    return usageError("--script, --scene and --seconds need --headless (or --window)");
  const bool windowOnly = window.fullscreen || !numbers.size.empty() || !window.screenshot.empty();
  if (!modes.window && windowOnly) return usageError("--fullscreen, --size and --screenshot need --window");
  // Comes after the mode checks, so a misplaced --seconds is told as misplaced even when its
  // number is malformed too.
  if (const std::string why = readNumbers(numbers, line.settings); !why.empty()) return usageError(why);
  if (const std::string why = readSize(numbers.size, window); !why.empty()) return usageError(why);
  if (line.settings.autoplay && !line.settings.script.empty())
    return usageError("--autoplay plays by itself: it takes no --script");
  if (line.settings.autoplay && !numbers.seconds.empty())
    return usageError("--autoplay plays --levels N levels to their end: it takes no --seconds");
  // All three answers are computed before the loop starts; the first one in list order that is not
  // empty gets reported.
  for (const std::string& why :
       {uselessOption(line.settings, numbers, modes), checkProfile(line.settings.profile),
        checkConfigServer(line.settings.configServer)})
    if (!why.empty()) return usageError(why);
  // Told before the profile opens or a scene loads, rather than after.
  if (modes.window && !WindowRun::displayAvailable())
    return usageError(
        "--window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set; SDL_VIDEODRIVER=offscreen draws "
        "off screen)");
  // From here on exitCode stays unset, which tells the caller to go ahead with the run.
  line.mainJob = !modes.headless && !modes.window;
  if (modes.window) line.window = window;
  return line;
}

}  // namespace app
