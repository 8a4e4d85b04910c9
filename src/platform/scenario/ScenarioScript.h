#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// One command of a scenario file: its words (quotes and escapes resolved) and where it stands.
struct ScenarioLine {
  int number = 0;  ///< 1-based line number in the file
  std::vector<std::string> words;
};

/// A parsed scenario file: its command lines, or the first malformed line and why it is malformed.
struct ScenarioScript {
  std::vector<ScenarioLine> lines;
  int errorLine = 0;  ///< 0 when the whole file parsed
  std::string error;

  bool ok() const { return errorLine == 0; }

  /// Splits `text` into command lines, after a UTF-8 byte-order mark at its start. Blank lines and lines
  /// starting with `#` (after leading spaces) are skipped. Words are separated by spaces or tabs; a word in
  /// double quotes may hold spaces and the escapes \" \\ and \n.
  static ScenarioScript parse(std::string_view text);
  /// The words of one line; returns the error text, empty on success.
  static std::string splitWords(std::string_view line, std::vector<std::string>& words);
  /// Line `number` (1-based) of `text` as written, without its line break; empty past the end.
  static std::string_view lineOf(std::string_view text, int number);
};

}  // namespace platform
