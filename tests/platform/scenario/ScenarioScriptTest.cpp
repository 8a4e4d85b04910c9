/*
 * Checks how one script line is cut into words and how a whole script becomes a list of numbered
 * lines. splitWords fills the caller's list and returns an empty text on success or a reason on
 * refusal; parse returns a script that carries its own error and error line. The tests share no
 * state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "platform/scenario/ScenarioScript.h"

namespace platform {
namespace {

using Words = std::vector<std::string>;

struct SplitCase {
  const char* line;
  Words words;
};

TEST(ScenarioScriptTest, SplitsWordsAndResolvesQuotesAndEscapes) {
  // The raw strings hold backslashes just as a script would: \n inside quotes is two characters
  // going in and one line break coming out. Outside quotes a backslash is an ordinary character,
  // so a\b keeps it.
  const SplitCase cases[] = {
      {"wait 7", {"wait", "7"}},
      {"  click   #Play  ", {"click", "#Play"}},
      {"touch\tFire\tdown", {"touch", "Fire", "down"}},
      {R"(touch "Throw Grenade" down)", {"touch", "Throw Grenade", "down"}},
      {R"(expect text Title "")", {"expect", "text", "Title", ""}},
      {R"(type Name "say \"hi\"")", {"type", "Name", "say \"hi\""}},
      {R"(print "back\\slash")", {"print", "back\\slash"}},
      {R"(type Note "two\nlines")", {"type", "Note", "two\nlines"}},
      {R"(expect log a\b)", {"expect", "log", "a\\b"}},
      {"call Shop Buy #3", {"call", "Shop", "Buy", "#3"}},
  };
  for (const SplitCase& c : cases) {
    Words words;
    EXPECT_EQ(ScenarioScript::splitWords(c.line, words), "") << c.line;
    EXPECT_EQ(words, c.words) << c.line;
  }
}

TEST(ScenarioScriptTest, RejectsMalformedWords) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(type Name "open)", "not closed"},           {R"(type Name "ends with a backslash\)", "not closed"},
      {R"(type Name "tab\t")", "unknown escape \\t"}, {R"(type Name "glued"on)", "followed by a space"},
      {R"(type Na"me)", "a quote inside a word"},
  };
  for (const auto& [line, why] : cases) {
    Words words;
    // A line accepted by mistake returns an empty text, in which no reason can be found, so this
    // one check also catches missing refusals.
    EXPECT_NE(ScenarioScript::splitWords(line, words).find(why), std::string::npos) << line;
  }
}

TEST(ScenarioScriptTest, SkipsCommentsAndBlankLinesAndKeepsLineNumbers) {
  const ScenarioScript script = ScenarioScript::parse(
      "#! --scene MainMenu\n"
      "\n"
      "wait 1\r\n"
      "   # indented comment\n"
      "\t\n"
      "click #Play\n"
      "expect log \"# not a comment\"");
  ASSERT_TRUE(script.ok()) << script.error;
  ASSERT_EQ(script.lines.size(), 3u);
  EXPECT_EQ(script.lines[0].number, 3);
  EXPECT_EQ(script.lines[0].words, (Words{"wait", "1"})) << "a Windows line end is not part of the last word";
  EXPECT_EQ(script.lines[1].number, 6);
  EXPECT_EQ(script.lines[2].number, 7);
  EXPECT_EQ(script.lines[2].words.back(), "# not a comment");
}

TEST(ScenarioScriptTest, AByteOrderMarkAtTheStartIsNotPartOfTheFirstLine) {
  const std::string mark = "\xEF\xBB\xBF";
  for (const std::string& text : {mark + "#! --seed 1\nwait 1", mark + "wait 1"}) {
    const ScenarioScript script = ScenarioScript::parse(text);
    ASSERT_TRUE(script.ok()) << script.error;
    ASSERT_EQ(script.lines.size(), 1u) << text;
    EXPECT_EQ(script.lines[0].words, (Words{"wait", "1"}));
  }
  const std::string unclosed = mark + "click \"Play";
  // lineOf drops the mark as well, so a quoted line matches what parse read.
  EXPECT_EQ(ScenarioScript::lineOf(unclosed, 1), "click \"Play");
  const ScenarioScript inside = ScenarioScript::parse("wait 1\n" + mark + "wait 1");
  ASSERT_EQ(inside.lines.size(), 2u);
  EXPECT_EQ(inside.lines[1].words.front(), mark + "wait") << "only the file's start may hold one";
}

TEST(ScenarioScriptTest, ReportsTheFirstMalformedLineByNumber) {
  const char* text = "wait 1\n# fine\nclick \"Play\nclick \"Quit\n";
  const ScenarioScript script = ScenarioScript::parse(text);
  EXPECT_FALSE(script.ok());
  EXPECT_EQ(script.errorLine, 3);
  EXPECT_NE(script.error.find("not closed"), std::string::npos);
  EXPECT_EQ(ScenarioScript::lineOf(text, 3), "click \"Play");
  EXPECT_EQ(ScenarioScript::lineOf(text, 9), "");
}

}  // namespace
}  // namespace platform
