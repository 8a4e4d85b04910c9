/*
 * Reads a JSON text into a list of icons and answers which icon belongs to a sprite name. Parsing
 * collects the named colours first, since each shape refers to one by name, then builds the icons
 * one at a time. The readers return nothing on a fault and leave the reason in `why`, which parse
 * logs with the place. Lookups scan the icons in file order and remember the answer by name.
 */
#include "platform/backend/desktop/IconTable.h"

#include <algorithm>
#include <map>
#include <optional>

#include "platform/json/JsonNode.h"
#include "platform/json/JsonReader.h"
#include "platform/log/DebugLog.h"

namespace platform::desktop {

namespace {

using Kind = IconShape::Kind;

// `numbers` is the exact count of values that follow the kind and colour. It must not exceed the
// six that IconShape::v holds, because readShape copies them without a check of its own.
struct KindName {
  const char* name;
  Kind kind;
  std::size_t numbers;
};

constexpr KindName kKinds[] = {
    {"rect", Kind::Rect, 4}, {"line", Kind::Line, 5}, {"disc", Kind::Disc, 3},
    {"ring", Kind::Ring, 4}, {"tri", Kind::Tri, 6},
};

void warn(const std::string& where, const std::string& why) {
  DebugLog::write(LogLevel::Warning, "Icons: " + where + ": " + why + "; its sprites stay plain plates");
}

// The array must end right after the wanted values, so extra entries fail as missing ones do. A
// disc read with from 2 and count 3 needs exactly five entries.
std::optional<std::vector<float>> numbers(const JsonNode& node, std::size_t from, std::size_t count) {
  if (!node.isArray() || node.size() != from + count) return std::nullopt;
  std::vector<float> out;
  for (std::size_t i = from; i < from + count; ++i) {
    const auto value = node.at(i).numberValue();
    if (!value) return std::nullopt;
    out.push_back(static_cast<float>(*value));
  }
  return out;
}

std::optional<IconShape> readShape(const JsonNode& node,
                                   const std::map<std::string, Color, std::less<>>& colours,
                                   std::string& why) {
  // The size test comes first, so entries 0 and 1 are read only from an array that has both.
  const auto kindName = node.isArray() && node.size() >= 2 ? node.at(0).stringValue() : std::nullopt;
  const auto colourName = kindName ? node.at(1).stringValue() : std::nullopt;
  if (!kindName || !colourName) {
    why = "a shape is [kind, colour, numbers...]";
    return std::nullopt;
  }
  const auto colour = colours.find(*colourName);
  if (colour == colours.end()) {
    why = "no colour named \"" + std::string(*colourName) + "\"";
    return std::nullopt;
  }
  for (const KindName& kind : kKinds) {
    if (*kindName != kind.name) continue;
    const auto values = numbers(node, 2, kind.numbers);
    if (!values) {
      why = std::string(kind.name) + " takes " + std::to_string(kind.numbers) + " numbers";
      return std::nullopt;
    }
    // Zeroed at the start, so a kind with fewer than six numbers leaves the rest of `v` at 0.
    IconShape shape{kind.kind, colour->second, {}};
    std::copy(values->begin(), values->end(), shape.v.begin());
    return shape;
  }
  why = "no shape named \"" + std::string(*kindName) + "\"";
  return std::nullopt;
}

// One bad shape or a bad box rejects the whole icon, whereas an icon without shapes is accepted.
std::optional<Icon> readIcon(const JsonNode& node, const std::map<std::string, Color, std::less<>>& colours,
                             std::string& why) {
  Icon icon;
  const JsonNode match = node.member("match");
  for (std::size_t i = 0; match.isArray() && i < match.size(); ++i)
    if (const auto word = match.at(i).stringValue()) icon.words.emplace_back(*word);
  // Entries that are not strings were skipped above; with no word left, no sprite name could ever
  // match.
  if (icon.words.empty()) {
    why = "\"match\" lists no words";
    return std::nullopt;
  }
  // Each option is overwritten only when a value of its type was read; otherwise Icon's default
  // stands.
  if (const auto plate = node.member("plate").boolValue()) icon.plate = *plate;
  if (const auto opaque = node.member("opaque").boolValue()) icon.opaque = *opaque;
  if (const auto share = node.member("showsShare").boolValue()) icon.showsShare = *share;
  if (const auto border = node.member("border").numberValue()) icon.border = static_cast<float>(*border);
  if (const auto seconds = node.member("fillSeconds").numberValue())
    icon.fillSeconds = static_cast<float>(*seconds);
  if (node.member("box").exists()) {
    const auto box = numbers(node.member("box"), 0, 4);
    if (!box) {
      why = "\"box\" is four numbers";
      return std::nullopt;
    }
    // The file gives the box in hundredths of the image's rectangle: 10, 20, 80, 60 becomes 0.1,
    // 0.2, 0.8, 0.6.
    icon.box = {(*box)[0] / 100, (*box)[1] / 100, (*box)[2] / 100, (*box)[3] / 100};
  }
  const JsonNode shapes = node.member("shapes");
  for (std::size_t i = 0; shapes.isArray() && i < shapes.size(); ++i) {
    const auto shape = readShape(shapes.at(i), colours, why);
    if (!shape) return std::nullopt;
    icon.shapes.push_back(*shape);
  }
  return icon;
}

}  // namespace

IconTable IconTable::parse(std::string_view text) {
  IconTable table;
  const JsonParseResult parsed = parseJson(text);
  if (!parsed.document) {
    warn("the file", parsed.error);
    return table;
  }
  const JsonNode root = parsed.document->root();
  std::map<std::string, Color, std::less<>> colours;
  for (const auto& [name, node] : root.member("colours").members()) {
    const auto rgba = numbers(node, 0, 4);
    // A faulty colour is left out and parsing goes on; an icon that uses it then fails with its
    // own warning.
    if (rgba)
      colours[name] = {(*rgba)[0], (*rgba)[1], (*rgba)[2], (*rgba)[3]};
    else
      warn("colours." + name, "a colour is four numbers from 0 to 1");
  }
  const JsonNode icons = root.member("icons");
  for (std::size_t i = 0; icons.isArray() && i < icons.size(); ++i) {
    std::string why;
    if (auto icon = readIcon(icons.at(i), colours, why))
      table.icons_.push_back(std::move(*icon));
    else
      warn("icons[" + std::to_string(i) + "]", why);
  }
  return table;
}

// Matching is by case-sensitive substring and the earliest icon in the file wins, so a specific
// word has to stand before a general one it contains.
const Icon* IconTable::find(std::string_view spriteName) const {
  if (const auto known = found_.find(spriteName); known != found_.end()) return known->second;
  const Icon* match = nullptr;
  for (const Icon& icon : icons_)
    if (std::any_of(icon.words.begin(), icon.words.end(), [&](const std::string& word) {
          return spriteName.find(word) != std::string_view::npos;
        })) {
      match = &icon;
      break;
    }
  // A miss is stored too, as null, which spares the next scan. The stored pointers lead into
  // icons_, so that vector must not change once lookups have begun.
  found_.emplace(spriteName, match);
  return match;
}

}  // namespace platform::desktop
