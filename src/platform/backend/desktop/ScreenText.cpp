#include "platform/backend/desktop/ScreenText.h"

#include "platform/json/JsonNode.h"
#include "platform/json/JsonReader.h"
#include "platform/log/DebugLog.h"

namespace platform::desktop {

namespace {

void warn(const std::string& where, const std::string& why) {
  DebugLog::write(LogLevel::Warning, "ScreenText: " + where + ": " + why + "; the game's text is shown");
}

}  // namespace

ScreenText ScreenText::parse(std::string_view text) {
  ScreenText table;
  const JsonParseResult parsed = parseJson(text);
  if (!parsed.document) {
    warn("the file", parsed.error);
    return table;
  }
  const JsonNode root = parsed.document->root();
  for (const char* part : {"texts", "words"})
    for (const auto& [from, node] : root.member(part).members()) {
      const auto to = node.stringValue();
      if (!to || from.empty()) {
        warn(std::string(part) + "." + from, "expected a text for a text");
        continue;
      }
      if (std::string_view(part) == "texts")
        table.texts_[from] = std::string(*to);
      else
        table.words_.emplace_back(from, std::string(*to));
    }
  return table;
}

std::string ScreenText::shown(const std::string& text) const {
  if (const auto whole = texts_.find(text); whole != texts_.end()) return whole->second;
  std::string out = text;
  for (const auto& [from, to] : words_)
    for (std::size_t at = out.find(from); at != std::string::npos; at = out.find(from, at + to.size()))
      out.replace(at, from.size(), to);
  return out;
}

}  // namespace platform::desktop
