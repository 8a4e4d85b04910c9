/*
 * Splits script text into numbered lines of words. parse takes lines off the front of the text,
 * skips blank and comment lines, and passes the rest to splitWords, which picks a reader for each
 * word by its first character. The readers share one cursor and return an empty string for success
 * or the reason for failure. lineOf walks the text with the same steps, so its numbers agree with
 * those parse records.
 */
#include "platform/scenario/ScenarioScript.h"

namespace platform {

namespace {

bool isSpace(char c) {
  return c == ' ' || c == '\t';
}

/// Reads a quoted word starting at the opening quote; `pos` ends just after the closing quote.
std::string readQuoted(std::string_view line, std::size_t& pos, std::string& word) {
  ++pos;
  while (pos < line.size()) {
    const char c = line[pos++];
    if (c == '"') {
      // Refuses input such as "a"b, where it would be unclear whether one word or two was meant.
      if (pos < line.size() && !isSpace(line[pos])) return "a quoted word must be followed by a space";
      return {};
    }
    if (c != '\\') {
      word += c;
      continue;
    }
    // A backslash as the last character has nothing to escape, so it ends in the unclosed-word
    // error.
    if (pos >= line.size()) break;
    switch (const char escaped = line[pos++]) {
      case '"': word += '"'; break;
      case '\\': word += '\\'; break;
      case 'n': word += '\n'; break;
      default: return std::string("unknown escape \\") + escaped + " (use \\\", \\\\ or \\n)";
    }
  }
  return "a quoted word is not closed";
}

// Stops on the space without consuming it; splitWords skips it. A # within a line is an ordinary
// character.
std::string readBare(std::string_view line, std::size_t& pos, std::string& word) {
  while (pos < line.size() && !isSpace(line[pos])) {
    if (line[pos] == '"') return "a quote inside a word (quote the whole word)";
    word += line[pos++];
  }
  return {};
}

bool isSkipped(std::string_view line) {
  const auto first = line.find_first_not_of(" \t");
  return first == std::string_view::npos || line[first] == '#';
}

/// Takes the next line off `text`; files written on Windows end their lines with \r\n.
std::string_view nextLine(std::string_view& text) {
  const auto end = text.find('\n');
  // On a last line without a newline, end is npos and substr takes all that remains.
  std::string_view line = text.substr(0, end);
  text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

/// Editors on Windows may start a UTF-8 file with a byte-order mark; it is not part of line 1.
std::string_view withoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  return text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
}

}  // namespace

// `set "a b" 3` gives three words: set, a b and 3. A pair of quotes with nothing between them
// still adds an empty word. On an error, the words read before it stay in `words`.
std::string ScenarioScript::splitWords(std::string_view line, std::vector<std::string>& words) {
  words.clear();
  std::size_t pos = 0;
  while (true) {
    while (pos < line.size() && isSpace(line[pos])) ++pos;
    if (pos >= line.size()) return {};
    std::string word;
    const std::string error = line[pos] == '"' ? readQuoted(line, pos, word) : readBare(line, pos, word);
    if (!error.empty()) return error;
    words.push_back(std::move(word));
  }
}

ScenarioScript ScenarioScript::parse(std::string_view text) {
  ScenarioScript script;
  text = withoutByteOrderMark(text);
  for (int number = 1; !text.empty(); ++number) {
    const std::string_view line = nextLine(text);
    if (isSkipped(line)) continue;
    ScenarioLine parsed{number, {}};
    if (std::string error = splitWords(line, parsed.words); !error.empty()) {
      // Lines parsed before the faulty one remain in the script, so error has to be consulted as
      // well as lines.
      script.errorLine = number;
      script.error = std::move(error);
      return script;
    }
    script.lines.push_back(std::move(parsed));
  }
  return script;
}

// The result points into `text`, which must outlive it. A number below 1 or past the end gives an
// empty view, as a blank line does.
std::string_view ScenarioScript::lineOf(std::string_view text, int number) {
  text = withoutByteOrderMark(text);
  for (int current = 1; !text.empty(); ++current) {
    const std::string_view line = nextLine(text);
    if (current == number) return line;
  }
  return {};
}

}  // namespace platform
