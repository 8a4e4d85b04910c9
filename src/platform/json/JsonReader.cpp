#include "platform/json/JsonReader.h"

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace platform {

namespace {

using Tree = nlohmann::ordered_json;

// Thrown from the parser callback: it is the only way to stop the parser at the first container
// that is too deep instead of after it has built the whole tree.
struct NestingTooDeep {};

JsonParseResult rejection(std::string error) {
  return {std::nullopt, std::move(error)};
}

// The library prefixes its messages with an id such as "[json.exception.parse_error.101] ".
std::string withoutExceptionId(std::string_view message) {
  const auto idEnd = message.find("] ");
  return std::string(idEnd == std::string_view::npos ? message : message.substr(idEnd + 2));
}

}  // namespace

JsonParseResult parseJson(std::string_view text, const JsonLimits& limits) {
  if (text.size() > limits.maxBytes) {
    return rejection("JSON text of " + std::to_string(text.size()) + " bytes exceeds the limit of " +
                     std::to_string(limits.maxBytes) + " bytes");
  }
  // Member names seen so far in the object open at each depth: a repeated name keeps its first value,
  // as a reader walking the text in order would.
  std::vector<std::set<std::string>> namesAtDepth;
  const auto check = [&limits, &namesAtDepth](int openContainers, Tree::parse_event_t event, Tree& parsed) {
    const auto depth = static_cast<std::size_t>(openContainers);
    switch (event) {
      case Tree::parse_event_t::object_start:
        if (openContainers >= limits.maxDepth) throw NestingTooDeep{};
        if (namesAtDepth.size() <= depth + 1) namesAtDepth.resize(depth + 2);
        namesAtDepth[depth + 1].clear();
        return true;
      case Tree::parse_event_t::array_start:
        if (openContainers >= limits.maxDepth) throw NestingTooDeep{};
        return true;
      case Tree::parse_event_t::key:
        return namesAtDepth.size() <= depth || namesAtDepth[depth].insert(parsed.get<std::string>()).second;
      default: return true;
    }
  };
  try {
    auto tree = std::make_shared<const Tree>(Tree::parse(text.begin(), text.end(), check));
    return {JsonDocument(std::move(tree)), {}};
  } catch (const NestingTooDeep&) {
    return rejection("JSON nested deeper than " + std::to_string(limits.maxDepth) + " levels");
  } catch (const Tree::exception& error) {
    return rejection("invalid JSON: " + withoutExceptionId(error.what()));
  }
}

}  // namespace platform
