/*
 * Tests the squadfire program from outside: each test starts it as a child process and judges the
 * exit code, standard output, standard error and the files it leaves. Most tests write a short
 * script into a temporary folder and run it on the fixture scenes; others pass the arguments bare
 * to reach usage errors, the main job or the window mode. Across the tests, exit code 0 means
 * success, 1 a failed expectation and 2 a bad script, bad usage or no display. Runs within one
 * test share its folder, and so any profile they name alike.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "support/ChildProcess.h"
#include "support/Fixtures.h"
#include "support/TempDir.h"

namespace {

using testing_support::ProcessResult;
using Arguments = std::vector<std::string>;

/// Runs the squadfire executable, headless, on the runner's fixture scenes and a profile of its own.
class RunnerTest : public ::testing::Test {
 protected:
  ProcessResult run(const std::string& script, Arguments extra = {}) {
    Arguments arguments{"--headless", "--assets", (testing_support::fixturesDir() / "runner-assets").string(),
                        "--profile", (dir.path() / "profile.db").string()};
    // An empty script adds no --script at all, which is how a test runs the program without one.
    if (!script.empty())
      arguments.insert(arguments.end(), {"--script", dir.write("test.scn", script).string()});
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return runBare(arguments);
  }
  // Adds nothing to the arguments, so the fixture scenes and a profile in the test's folder are
  // used only when the caller names them. Relative names are resolved in the test's folder.
  ProcessResult runBare(const Arguments& arguments) {
    return testing_support::runProcess(SQUADFIRE_RUNNER, arguments, dir.path());
  }

  testing_support::TempDir dir;
};

bool contains(const std::string& text, const std::string& fragment) {
  return text.find(fragment) != std::string::npos;
}

/// The real time of the first trace line containing `fragment`; -1 when none does.
double realTimeOf(const std::string& trace, const std::string& fragment) {
  // A trace line starts with the real time, as in "[12.345 12.000] scene: MainMenu". Dropping the
  // bracket lets stod read 12.345 and stop at the space. The -1 for no match lets callers write
  // "greater than 0" for an event that must occur and "less than 0" for one that must not; an
  // event at exactly 0.000 passes neither check.
  std::istringstream lines(trace);
  for (std::string line; std::getline(lines, line);)
    if (contains(line, fragment) && line.front() == '[') return std::stod(line.substr(1));
  return -1;
}

TEST_F(RunnerTest, TracePrintsEveryEventAsRealAndGameSecondsKindAndDetails) {
  const ProcessResult result =
      run("expect scene Splash\nwait 0.5\nprint #Title.Text", {"--trace", "--seed", "3"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_TRUE(contains(result.out, "[0.000 0.000] scene: Splash\n")) << result.out;
  EXPECT_TRUE(contains(result.out, "[0.500 0.500] print: #Title.Text = Welcome, soldier\n")) << result.out;
  EXPECT_TRUE(contains(result.out, "[0.500 0.500] quit: com.kesto.squadfire\n")) << result.out;
  // Applied to every line of output, so anything printed without two times of three decimals and a
  // lowercase kind fails the test, whichever part of the program wrote it.
  const std::regex line(R"(\[\d+\.\d{3} \d+\.\d{3}\] [a-z]+: .*)");
  std::istringstream lines(result.out);
  for (std::string text; std::getline(lines, text);) EXPECT_TRUE(std::regex_match(text, line)) << text;
}

TEST_F(RunnerTest, WithoutTraceASuccessfulRunPrintsNothing) {
  // The script itself checks that the print event reached the log, so the empty output below shows
  // that the event was recorded but not printed.
  const ProcessResult result = run("print #Title\nexpect log \"print: #Title = active\"");
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, "");
}

TEST_F(RunnerTest, WhatTheProfileLogsWhileItOpensIsInTheTrace) {
  // This is the file name that run() passes as --profile, so the runner finds this text where it
  // expects a database.
  dir.write("profile.db", "not a profile at all, but long enough to look like a damaged one");
  // The damage is logged while the profile opens, before the first script line runs, and the
  // expectation must still find it.
  const ProcessResult result = run("expect log \"is damaged\"", {"--trace"});
  EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
  EXPECT_TRUE(contains(result.out, "[0.000 0.000] error: profile ")) << result.out;
}

TEST_F(RunnerTest, SecondsRunAfterTheScript) {
  // Both cases must quit at 2.000: no script and 2 seconds, or a script that waits 1.5 seconds
  // followed by 0.5 more. The second would quit earlier if --seconds counted from launch instead
  // of from the script's end.
  const std::pair<std::string, Arguments> cases[] = {
      {"", {"--trace", "--seconds", "2"}},
      {"wait 1.5\nexpect scene Splash", {"--trace", "--seconds", "0.5"}},
  };
  for (const auto& [script, arguments] : cases) {
    const ProcessResult result = run(script, arguments);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(contains(result.out, "[2.000 2.000] quit: ")) << result.out;
  }
}

TEST_F(RunnerTest, AFailedExpectationStopsTheRunWithExitCodeOne) {
  struct Case {
    const char* script;
    const char* failure;
  };
  const Case cases[] = {
      {"wait 1\nclick #Continue\nclick #Locked\nprint after",
       "FAIL line 3: expected #Locked active in the hierarchy and interactable found not interactable\n"},
      {"click #Close\nprint after",
       "FAIL line 1: expected #Close active in the hierarchy and interactable found inactive\n"},
      {"expect scene MainMenu\nprint after", "FAIL line 1: expected scene MainMenu found Splash\n"},
  };
  for (const Case& c : cases) {
    const ProcessResult result = run(c.script, {"--trace"});
    EXPECT_EQ(result.exitCode, 1) << c.script;
    EXPECT_TRUE(contains(result.out, c.failure)) << result.out;
    EXPECT_FALSE(contains(result.out, "print: after")) << "no line runs after a failure";
    EXPECT_TRUE(contains(result.err, "random seed")) << "so that the run can be repeated: " << result.err;
  }
}

TEST_F(RunnerTest, ABadScriptExitsWithTwoNamingTheLineAndWhy) {
  struct Case {
    const char* script;
    const char* why;
    bool engineRan;
  };
  const Case cases[] = {
      {"wait 1\nclick \"Play", "line 2: a quoted word is not closed\n  2 | click \"Play", false},
      {"expect scene Splash\nwiat 1", "line 2: unknown command \"wiat\"\n  2 | wiat 1", true},
      {"click Tank", "line 1: unknown component type 'Tank'", true},
      {"\xEF\xBB\xBFwait 1\nwait 1e9",
       "line 2: \"1e9\" is not a number of seconds (0 to 86400)\n  2 | wait 1e9", true},
      {"frames 18446744073709551615",
       "line 1: \"18446744073709551615\" is not a number of frames (0 to 5184000)", true},
      {"clock advance 2500000000\nclock advance 2500000000", "line 1: advancing \"2500000000\" hours leaves",
       true},
      {"call GameConfiguration SetFloatKeyValue G inf",
       "line 1: GameConfiguration.SetFloatKeyValue: \"inf\" is not a float", true},
  };
  for (const Case& c : cases) {
    const ProcessResult result = run(c.script, {"--trace"});
    EXPECT_EQ(result.exitCode, 2) << c.script;
    EXPECT_TRUE(contains(result.err, c.why)) << result.err;
    // Compares two truth values: the scene line must be present when engineRan is true and absent
    // when it is false.
    EXPECT_EQ(contains(result.out, "scene: Splash"), c.engineRan)
        << "a malformed file is rejected before any frame";
  }
}

TEST_F(RunnerTest, BadUsageExitsWithTwo) {
  const std::string assets = (testing_support::fixturesDir() / "runner-assets").string();
  // Several values sit just past a limit: 86401 seconds against 86400, and seed 4294967296 against
  // 4294967295, the largest 32-bit value. "nan" needs its own case because it compares false with
  // both ends of a range. /dev/zero never ends, so the read must stop at the size limit. Some
  // options are valid alone and refused only in combination, such as --headless with --window, or
  // --levels without --autoplay.
  const std::pair<Arguments, std::string> cases[] = {
      {{"--headless", "--fps", "0"}, "--fps"},
      {{"--headless", "--seconds", "-1"}, "--seconds"},
      {{"--headless", "--bogus"}, "--bogus"},
      {{"--headless", "--script", "missing.scn"}, "missing.scn"},
      {{"--headless", "--script", "/dev/zero"}, "the script /dev/zero is larger than 8 MiB"},
      {{"--headless", "--seconds", "nan"}, "--seconds: \"nan\" is not a number of seconds (0 to 86400)"},
      {{"--headless", "--seconds", "1e300"}, "--seconds: \"1e300\" is not a number of seconds"},
      {{"--headless", "--seconds", "86401"}, "--seconds: \"86401\" is not a number of seconds"},
      {{"--headless", "--fps", "60.0"}, "--fps: \"60.0\" is not a frame rate (1 to 1000)"},
      {{"--headless", "--fps", "0x10"}, "--fps: \"0x10\" is not a frame rate"},
      {{"--headless", "--seed", "-1"}, "--seed: \"-1\" is not a seed (0 to 4294967295)"},
      {{"--headless", "--seed", "4294967296"}, "--seed: \"4294967296\" is not a seed"},
      {{"--seconds", "1"}, "need --headless"},
      {{"--scene", "MainMenu"}, "need --headless"},
      {{"--headless", "--window"}, "give --headless or --window, not both"},
      {{"--headless", "--screenshot", "a.png"}, "--fullscreen, --size and --screenshot need --window"},
      {{"--window", "--size", "10x10"}, "--size: \"10x10\" is not a window size (WxH, each 64 to 16384)"},
      {{"--window", "--size", "wide"}, "--size: \"wide\" is not a window size"},
      {{"--headless", "--autoplay", "--seconds", "5"}, "--autoplay plays --levels N levels to their end"},
      {{"--headless", "--assets", assets, "--scene", "Nowhere"}, "cannot load the first scene"},
      {{"--headless", "--profile", "p.db", "--scene", "Menu"},
       "scene \"Menu\" is not in the scene table (Splash, MainMenu, Chapter_1,"},
      {{"--headless", "--profile", "no-such-folder/p.db"},
       "--profile: the folder no-such-folder does not exist"},
      {{"--headless", "--profile", assets}, "--profile: " + assets + " is a folder, not a profile file"},
      {{"--headless", "--profile", assets + "/"}, "is a folder, not a profile file"},
      {{"--headless", "--config-server", "file:///etc/hosts"}, "is not an http:// or https:// address"},
      {{"--headless", "--config-server", "127.0.0.1:1"}, "is not an http:// or https:// address"},
      {{"--window", "--fps", "30"}, "--fps sets the simulated clock, and a window runs on the wall clock"},
      {{"--headless", "--levels", "2"}, "are for the bot: add --autoplay"},
      {{"--window", "--figures"}, "are for the bot: add --autoplay"},
      {{"--trace"}, "the main job prints its trace anyway"},
      {{"--levels", "1", "--figures"}, "the main job prints its figures anyway"},
      {{"--headless", "--autoplay", "--scene", "MainMenu"},
       "--autoplay plays from launch: it takes no --scene"},
      {{"--window", "--autoplay", "--seconds", "3"}, "it takes no --seconds"},
  };
  for (const auto& [arguments, why] : cases) {
    const ProcessResult result = runBare(arguments);
    // The last argument labels the failure; it is often the refused value.
    EXPECT_EQ(result.exitCode, 2) << arguments.back();
    EXPECT_TRUE(contains(result.err, why)) << result.err;
  }
}

TEST_F(RunnerTest, AScriptMayComeFromAnyReadableStream) {
  // The command ends in "--script " so that each form below can add its own source: bash's process
  // substitution, which gives a path to a pipe, or /dev/stdin fed by a pipeline. Neither source
  // can be rewound or tell its size in advance.
  const std::string runner = std::string(SQUADFIRE_RUNNER) + " --headless --assets " +
                             (testing_support::fixturesDir() / "runner-assets").string() + " --profile " +
                             (dir.path() / "profile.db").string() + " --trace --script ";
  // The doubled backslashes leave \n in the shell text, inside single quotes, and printf turns it
  // into the line break between the two commands.
  const std::string script = "'print #Title\\nexpect log \"#Title = active\"\\n'";
  for (const std::string& command :
       {runner + "<(printf " + script + ")", "printf " + script + " | " + runner + "/dev/stdin"}) {
    // Started through bash because process substitution is not part of the plain POSIX shell.
    const ProcessResult result = testing_support::runProcess("/bin/bash", {"-c", command}, dir.path());
    EXPECT_EQ(result.exitCode, 0) << command << "\n" << result.err;
    EXPECT_TRUE(contains(result.out, "print: #Title = active")) << command << "\n" << result.out;
  }
}

TEST_F(RunnerTest, WithNoArgumentsTheMainJobPlaysSixLevelsOnATemporaryProfile) {
  // Empty display variables come first, so no window opens on a desktop that runs the suite.
  const ProcessResult result = testing_support::runProcess(
      SQUADFIRE_RUNNER, {}, dir.path(),
      {"XDG_DATA_HOME=" + dir.path().string(), "DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="});
  ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
  // realTimeOf gives -1 for a line that never appears, so the checks above 0 demand the menu,
  // level 6 and the summary, and the one below 0 demands that no level 7 was reported.
  EXPECT_GT(realTimeOf(result.out, "] scene: MainMenu"), 0) << result.out;
  EXPECT_GT(realTimeOf(result.out, "] autoplay: level 6: "), 0) << result.out;
  EXPECT_LT(realTimeOf(result.out, "] autoplay: level 7: "), 0) << result.out;
  EXPECT_GT(realTimeOf(result.out, "] autoplay: summary: 6 levels"), 0) << result.out;
  EXPECT_TRUE(contains(result.err, "figures: run: ")) << result.err;
  // XDG_DATA_HOME points into the test's folder, so a run that used the player's profile would
  // create it here.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "squadfire" / "profile.db"))
      << "the player's own profile";
}

TEST_F(RunnerTest, TheMainJobPlaysOnTheProfileItIsGiven) {
  const ProcessResult result = runBare({"--profile", "mine.db", "--levels", "1", "--seed", "2"});
  ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
  EXPECT_TRUE(contains(result.out, "] autoplay: summary: 1 level,")) << result.out;
  // The named profile is still there after the run, in the working folder, unlike the temporary
  // one the main job uses without --profile.
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "mine.db"));
}

TEST_F(RunnerTest, CommandsAddedByServicesAreKnownToTheRunner) {
  // An unknown command ends the run with exit code 2, so a 0 here shows that the ad commands were
  // registered before the script ran.
  const ProcessResult result = run("ads fill admob interstitial off\nexpect ad none");
  EXPECT_EQ(result.exitCode, 0) << result.err;
}

TEST_F(RunnerTest, WindowWithoutADisplayFailsAtOnce) {
  // Empty display variables make the outcome the same on a desktop as on a machine without a
  // screen.
  const ProcessResult result =
      testing_support::runProcess(SQUADFIRE_RUNNER, {"--window", "--profile", (dir.path() / "p.db").string()},
                                  dir.path(), {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="});
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_TRUE(contains(result.err, "--window: no display")) << result.err;
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "p.db"))
      << "nothing is opened before the display is known";
}

TEST_F(RunnerTest, WarningsReachStandardErrorAndTheLogFileWithoutTrace) {
  dir.write("profile.db", "not a profile at all, but long enough to look like a damaged one");
  // XDG_STATE_HOME moves the log file into the test's folder, where it can be read back below. No
  // script and no --trace are given, so standard output must stay empty.
  const ProcessResult result =
      testing_support::runProcess(SQUADFIRE_RUNNER,
                                  {"--headless", "--profile", (dir.path() / "profile.db").string(),
                                   "--config-server", "http://127.0.0.1:1/"},
                                  dir.path(), {"XDG_STATE_HOME=" + (dir.path() / "state").string()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, "");
  EXPECT_TRUE(contains(result.err,
                       "squadfire: error: profile " + (dir.path() / "profile.db").string() + " is damaged"))
      << result.err;
  // The first and the last match are at the same position only when the text occurs once; the
  // check before this one has made sure that it occurs at all.
  EXPECT_EQ(result.err.find("is damaged"), result.err.rfind("is damaged")) << "told once: " << result.err;
  std::ifstream log(dir.path() / "state" / "squadfire" / "squadfire.log");
  std::string first;
  std::getline(log, first);
  // The pattern wants a UTC time such as 2030-01-31T08:05:09Z, a number in square brackets, then
  // the same error text. Only the log's first line is read, so the damage must be the first thing
  // written.
  EXPECT_TRUE(std::regex_search(
      first, std::regex(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ \[\d+\] error: profile .* is damaged)")))
      << first;
}

TEST_F(RunnerTest, VersionPrintsThePackageIdentifierAndTheBuildsVersion) {
  const ProcessResult result = runBare({"--version"});
  EXPECT_EQ(result.exitCode, 0);
  // Compares the whole output, so an additional line or a missing line break fails too.
  EXPECT_EQ(result.out, std::string("com.kesto.squadfire ") + SQUADFIRE_VERSION + "\n");
}

TEST_F(RunnerTest, HelpListsTheOptions) {
  const ProcessResult result = runBare({"--help"});
  EXPECT_EQ(result.exitCode, 0);
  // The options are listed by hand, so a new one is checked only once it is added here.
  for (const char* option : {"--headless", "--script", "--profile", "--assets", "--seed", "--fps", "--scene",
                             "--seconds", "--trace", "--config-server", "--window", "--autoplay",
                             "--fullscreen", "--size", "--screenshot", "--version"})
    EXPECT_TRUE(contains(result.out, option)) << option;
}

}  // namespace

namespace {

// The same seed and script give the same run, event for event, on the game's own scenes.
TEST(RunnerDeterminismTest, SameSeedSameTrace) {
  testing_support::TempDir dir;
  const auto script = dir.write("launch.scn", "wait 7.5\nexpect scene MainMenu\nprint Loading.TextforTips\n");
  // Each run gets its own profile, so the second does not start from what the first has saved;
  // script, seed and configuration server are the same.
  auto runOnce = [&](const std::string& profile) {
    return testing_support::runProcess(
        SQUADFIRE_RUNNER,
        {"--headless", "--script", script.string(), "--profile", (dir.path() / profile).string(), "--seed",
         "11", "--trace", "--config-server", "http://127.0.0.1:1/"},
        dir.path());
  };
  const ProcessResult first = runOnce("a.db");
  const ProcessResult second = runOnce("b.db");
  ASSERT_EQ(first.exitCode, 0) << first.err;
  // Cuts the trace after its first line break, since the runs differ in their profile names. For a
  // text without a line break, find gives npos, adding 1 wraps to 0, and the whole text is kept.
  auto withoutProfileLine = [](std::string trace) { return trace.substr(trace.find('\n') + 1); };
  EXPECT_EQ(withoutProfileLine(first.out), withoutProfileLine(second.out));
}

}  // namespace
