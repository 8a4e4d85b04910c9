/*
 * Writes real files in a temporary directory to check two layers of logging: a file that rotates
 * by size, and a sink that passes warnings and errors on to a console stream and such a file. The
 * sink hears DebugLog messages while it lives, so its scope decides what is recorded. A file that
 * fails must not silence the console.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/assets/Assets.h"
#include "platform/log/LogFile.h"
#include "platform/log/PlayerLogSink.h"
#include "support/TempDir.h"

namespace platform {
namespace {

std::string read(const std::filesystem::path& file) {
  return Assets::readFile(file).value_or("<missing>");
}

TEST(LogFile, RotatesPastItsBoundAndKeepsTheNewestOldFilesOnly) {
  testing_support::TempDir dir;
  // The bound is 20 bytes and two old files are kept. Seven lines fill three files and start a
  // fourth, so the oldest pair, "one" and "two", is dropped.
  LogFile log(dir.path() / "logs" / "game.log", 20, 2);
  // Lines of 10 bytes: two to a file.
  for (const char* line :
       {"one 56789", "two 56789", "three 789", "four 6789", "five 6789", "six 56789", "seven 789"})
    EXPECT_EQ(log.append(line), "");
  EXPECT_EQ(read(dir.path() / "logs" / "game.log"), "seven 789\n");
  EXPECT_EQ(read(dir.path() / "logs" / "game.log.1"), "five 6789\nsix 56789\n");
  EXPECT_EQ(read(dir.path() / "logs" / "game.log.2"), "three 789\nfour 6789\n");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "logs" / "game.log.3"));
  // A line longer than the bound still gets written, in a file of its own.
  EXPECT_EQ(log.append(std::string(30, 'x')), "");
  EXPECT_EQ(read(dir.path() / "logs" / "game.log"), std::string(30, 'x') + "\n");
}

TEST(PlayerLogSink, WarningsAndErrorsGoToTheConsoleAndTheFileAsSingleLines) {
  testing_support::TempDir dir;
  std::ostringstream console;
  {
    const PlayerLogSink sink("game", console, LogFile(dir.path() / "game.log"));
    DebugLog::info("routine");
    DebugLog::warning("no sound");
    DebugLog::error("profile damaged\nmoved aside");
  }
  DebugLog::error("after the sink is gone");
  // The line break inside the message comes out as a backslash and an n, which keeps one message
  // on one line.
  EXPECT_EQ(console.str(), "game: warning: no sound\ngame: error: profile damaged\\nmoved aside\n");
  const std::string file = read(dir.path() / "game.log");
  // The search starts at the closing bracket, so the prefix before it is not compared. The file
  // writes warn where the console writes warning.
  EXPECT_NE(file.find("] warn: no sound\n"), std::string::npos) << file;
  EXPECT_NE(file.find("] error: profile damaged\\nmoved aside\n"), std::string::npos) << file;
  EXPECT_EQ(file.find("routine"), std::string::npos) << file;
}

TEST(PlayerLogSink, AFileThatCannotBeWrittenIsToldOnceAndTheConsoleGoesOn) {
  testing_support::TempDir dir;
  // A regular file cannot contain game.log, so opening the log beneath it has to fail.
  const auto blocker = dir.write("state", "a file where the log's folder should be");
  std::ostringstream console;
  const PlayerLogSink sink("game", console, LogFile(blocker / "game.log"));
  DebugLog::warning("first");
  DebugLog::warning("second");
  const std::string text = console.str();
  EXPECT_NE(text.find("game: warning: first\n"), std::string::npos) << text;
  EXPECT_NE(text.find("game: warning: second\n"), std::string::npos) << text;
  // Equal first and last positions mean one occurrence or none, as both are npos when the text is
  // missing; the next check rules out none.
  EXPECT_EQ(text.find("cannot be written"), text.rfind("cannot be written")) << text;
  EXPECT_NE(text.find("cannot be written"), std::string::npos) << text;
}

}  // namespace
}  // namespace platform
