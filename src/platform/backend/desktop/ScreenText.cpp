/*
 * Replaces the game's texts for display by a table read from JSON. shown() first looks for the
 * whole text and fills in key names in its replacement; only without such a match does it go
 * through the word pairs. The bindings are read at each call, so a moved key shows without parsing
 * again.
 */
#include "platform/backend/desktop/ScreenText.h"

#include "platform/input/KeyNames.h"
#include "platform/json/JsonNode.h"
#include "platform/json/JsonReader.h"
#include "platform/log/DebugLog.h"

namespace platform::desktop {

namespace {

constexpr std::string_view kKeyOpening = "{key ";

void warn(const std::string& where, const std::string& why) {
  DebugLog::write(LogLevel::Warning, "ScreenText: " + where + ": " + why + "; the game's text is shown");
}

// The key that reads as `meaning`: itself unless the bindings moved it, else the first one moved onto it.
KeyCode pressedFor(KeyCode meaning, const KeyMap* keys) {
  if (!keys || keys->read(meaning) == meaning) return meaning;
  // The lowest code wins when several keys read as `meaning`. Keys without a name are passed over,
  // as there would be nothing to print.
  for (int code = 1; code < 256; ++code) {
    const auto pressed = static_cast<KeyCode>(code);
    if (keys->read(pressed) == meaning && !keyName(pressed).empty()) return pressed;
  }
  return meaning;
}

}  // namespace

ScreenText ScreenText::parse(std::string_view text, const KeyMap* keys) {
  ScreenText table;
  table.keys_ = keys;
  const JsonParseResult parsed = parseJson(text);
  if (!parsed.document) {
    warn("the file", parsed.error);
    return table;
  }
  const JsonNode root = parsed.document->root();
  for (const char* part : {"texts", "words"})
    for (const auto& [from, node] : root.member(part).members()) {
      const auto to = node.stringValue();
      // An empty `from` would match at every position, and the word loop in shown() would not end.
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
  if (const auto whole = texts_.find(text); whole != texts_.end()) return withKeys(whole->second);
  std::string out = text;
  // Pairs apply in the order they were read, each to the result of those before. The search goes
  // on behind the inserted text, so a replacement that contains its own word is not replaced
  // again.
  for (const auto& [from, to] : words_)
    for (std::size_t at = out.find(from); at != std::string::npos; at = out.find(from, at + to.size()))
      out.replace(at, from.size(), to);
  return out;
}

// If R was moved to T, "Press {key R}" becomes "Press T": the opening is found at 6, the name at
// 11 and the brace at 12, so 7 characters are replaced.
std::string ScreenText::withKeys(std::string text) const {
  for (std::size_t at = text.find(kKeyOpening); at != std::string::npos;
       at = text.find(kKeyOpening, at + 1)) {
    const std::size_t nameAt = at + kKeyOpening.size();
    const std::size_t end = text.find('}', nameAt);
    // Without a closing brace here, no later opening can have one either.
    if (end == std::string::npos) break;
    // A name that is no key stays as written, so a slip in the file shows rather than vanishes.
    const auto meaning = keyNamed(std::string_view(text).substr(nameAt, end - nameAt));
    if (!meaning) continue;
    const std::string_view name = keyName(pressedFor(*meaning, keys_));
    text.replace(at, end + 1 - at, name);
  }
  return text;
}

}  // namespace platform::desktop
