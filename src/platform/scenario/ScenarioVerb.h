#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/scenario/ScenarioCommands.h"

namespace platform {

/// The words of a scenario line after its command name.
using ScenarioWords = std::span<const std::string>;

/// One built-in command or expectation: its name, how many words may follow it, how to write it and
/// the member of `Owner` that runs it.
template <class Owner>
struct ScenarioVerb {
  static constexpr std::size_t kAnyCount = std::numeric_limits<std::size_t>::max();

  std::string_view name;
  std::size_t minWords;
  std::size_t maxWords;
  std::string_view usage;
  ScenarioOutcome (Owner::*run)(ScenarioWords words);
};

/// Runs the verb named by `words[0]` with the words after it; nullopt when no verb has that name.
template <class Owner, std::size_t N>
std::optional<ScenarioOutcome> runVerb(Owner& owner, const std::array<ScenarioVerb<Owner>, N>& verbs,
                                       ScenarioWords words) {
  for (const ScenarioVerb<Owner>& verb : verbs) {
    if (verb.name != words.front()) continue;
    const ScenarioWords rest = words.subspan(1);
    if (rest.size() < verb.minWords || rest.size() > verb.maxWords)
      return ScenarioOutcome::badScript("usage: " + std::string(verb.usage));
    return (owner.*verb.run)(rest);
  }
  return std::nullopt;
}

}  // namespace platform
