#include "platform/json/JsonReader.h"

#include <nlohmann/json.hpp>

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
  const auto rejectTooDeep = [&limits](int openContainers, Tree::parse_event_t event, Tree&) {
    const bool opensContainer =
        event == Tree::parse_event_t::object_start || event == Tree::parse_event_t::array_start;
    if (opensContainer && openContainers >= limits.maxDepth) throw NestingTooDeep{};
    return true;
  };
  try {
    auto tree = std::make_shared<const Tree>(Tree::parse(text.begin(), text.end(), rejectTooDeep));
    return {JsonDocument(std::move(tree)), {}};
  } catch (const NestingTooDeep&) {
    return rejection("JSON nested deeper than " + std::to_string(limits.maxDepth) + " levels");
  } catch (const Tree::exception& error) {
    return rejection("invalid JSON: " + withoutExceptionId(error.what()));
  }
}

}  // namespace platform
