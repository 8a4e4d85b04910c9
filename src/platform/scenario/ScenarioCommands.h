#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Engine;

/// The result of one scenario line.
struct ScenarioOutcome {
  enum class Kind { Ok, Failed, BadScript };
  Kind kind = Kind::Ok;
  std::string message;  ///< Failed: "expected X found Y"; BadScript: why the line is wrong

  static ScenarioOutcome ok() { return {}; }
  static ScenarioOutcome failed(const std::string& expected, const std::string& found) {
    return {Kind::Failed, "expected " + expected + " found " + found};
  }
  static ScenarioOutcome badScript(std::string why) { return {Kind::BadScript, std::move(why)}; }
};

/// Handles a scenario line; `words` are the words after the command name (or after "expect SUBJECT").
using ScenarioCommand = std::function<ScenarioOutcome(Engine& engine, const std::vector<std::string>& words)>;

/// Commands that services add to the scenario language (e.g. "ads ..." and "expect ad ..."). The
/// runner's own commands are built in; these are looked up when a line matches none of them.
class ScenarioCommands {
 public:
  static ScenarioCommands& global();

  /// A command line "NAME WORDS...".
  void addCommand(std::string name, ScenarioCommand command) {
    commands_[std::move(name)] = std::move(command);
  }
  /// An expectation line "expect SUBJECT WORDS...".
  void addExpectation(std::string subject, ScenarioCommand command) {
    expectations_[std::move(subject)] = std::move(command);
  }
  /// A subject of "print SUBJECT" that is no target (e.g. "print enemies"); the text follows " = ".
  void addPrint(std::string subject, std::function<std::string(Engine& engine)> describe) {
    prints_[std::move(subject)] = std::move(describe);
  }
  const std::function<std::string(Engine&)>* print(std::string_view subject) const {
    const auto found = prints_.find(subject);
    return found == prints_.end() ? nullptr : &found->second;
  }
  const ScenarioCommand* command(std::string_view name) const { return find(commands_, name); }
  const ScenarioCommand* expectation(std::string_view subject) const { return find(expectations_, subject); }

 private:
  using Table = std::map<std::string, ScenarioCommand, std::less<>>;
  static const ScenarioCommand* find(const Table& table, std::string_view name) {
    const auto found = table.find(name);
    return found == table.end() ? nullptr : &found->second;
  }
  Table commands_;
  Table expectations_;
  std::map<std::string, std::function<std::string(Engine&)>, std::less<>> prints_;
};

}  // namespace platform
