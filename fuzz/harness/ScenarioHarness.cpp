#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "FuzzHarnesses.h"
#include "platform/scenario/ScenarioScript.h"
#include "platform/scenario/ScenarioValues.h"
#include "platform/text/NumberText.h"

namespace fuzz_scenario {

namespace {
constexpr std::size_t kLinesReadBack = 8;
}  // namespace

int fuzzOne(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto script = platform::ScenarioScript::parse(text);
  FUZZ_CHECK(script.ok() == script.error.empty());
  int previous = 0;
  std::vector<std::string> words;
  for (std::size_t i = 0; i < script.lines.size(); ++i) {
    const auto& line = script.lines[i];
    FUZZ_CHECK(line.number > previous && !line.words.empty());
    previous = line.number;
    // What the runner shows for a failing command: the line as written, split again the same way.
    // lineOf scans from the top, so only a few lines are checked, or the harness itself goes quadratic.
    if (i < kLinesReadBack || i + 1 == script.lines.size()) {
      const std::string_view written = platform::ScenarioScript::lineOf(text, line.number);
      FUZZ_CHECK(platform::ScenarioScript::splitWords(written, words).empty());
      FUZZ_CHECK(words == line.words);
    }
    for (const std::string& word : line.words) {
      const auto whole = platform::NumberText::toWhole<long long>(word);
      const auto number = platform::NumberText::toDouble(word);
      FUZZ_CHECK(!whole || number);
      (void)platform::inQuotes(word);
    }
  }
  if (!script.ok()) {
    FUZZ_CHECK(script.errorLine > previous);
    const std::string_view bad = platform::ScenarioScript::lineOf(text, script.errorLine);
    FUZZ_CHECK(!platform::ScenarioScript::splitWords(bad, words).empty());
  }
  return 0;
}

}  // namespace fuzz_scenario
