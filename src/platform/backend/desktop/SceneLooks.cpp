/*
 * Turns the looks file's JSON into one default look and a map of looks by scene name. parse()
 * reads the default first, and each scene starts as a copy of it, so the small readers overwrite
 * just what the file gives. They pass over absent members silently, and log faulty ones with their
 * dotted place in the file while reading goes on.
 */
#include "platform/backend/desktop/SceneLooks.h"

#include "platform/json/JsonNode.h"
#include "platform/json/JsonReader.h"
#include "platform/log/DebugLog.h"
#include "platform/text/NumberText.h"

namespace platform::desktop {

namespace {

void warn(const std::string& where, const std::string& why) {
  DebugLog::write(LogLevel::Warning, "SceneLooks: " + where + ": " + why + "; the built-in look is used");
}

void readColor(const JsonNode& node, const std::string& where, glm::vec3& out) {
  if (!node.exists()) return;
  if (!node.isArray() || node.size() != 3) return warn(where, "expected three numbers from 0 to 1");
  // Collected apart from `out`, so that a fault in the third number does not leave a half-changed
  // colour.
  glm::vec3 color;
  for (std::size_t i = 0; i < 3; ++i) {
    const auto value = node.at(i).numberValue();
    if (!value) return warn(where, "expected three numbers from 0 to 1");
    color[static_cast<int>(i)] = static_cast<float>(*value);
  }
  out = color;
}

void readNumber(const JsonNode& node, const std::string& where, float& out) {
  if (!node.exists()) return;
  if (const auto value = node.numberValue()) {
    out = static_cast<float>(*value);
    return;
  }
  warn(where, "expected a number");
}

// Adds to or overrides the entries already in `out`; names missing from the file stay. keyOf turns
// a member name into an optional key, and an empty one skips that entry alone.
template <class Map, class KeyOf>
void readColorTable(const JsonNode& node, const std::string& where, Map& out, KeyOf keyOf) {
  if (!node.exists()) return;
  if (!node.isObject()) return warn(where, "expected an object of colours");
  for (const auto& [name, value] : node.members()) {
    const auto key = keyOf(name);
    if (!key) {
      warn(where + "." + name, "not a faction number");
      continue;
    }
    // readColor() leaves this start value in place on a fault, so a known name keeps its inherited
    // colour, while a new one is still entered, in mid grey.
    glm::vec3 color = out.count(*key) ? out.at(*key) : glm::vec3(0.5f);
    readColor(value, where + "." + name, color);
    out[*key] = color;
  }
}

// `look` comes by value: it holds the fallbacks on entry and the merged result on return.
SceneLook readLook(const JsonNode& node, const std::string& where, SceneLook look) {
  if (!node.isObject()) {
    warn(where, "expected an object");
    return look;
  }
  readColor(node.member("sky"), where + ".sky", look.sky);
  readColor(node.member("fog"), where + ".fog", look.fog);
  readNumber(node.member("fogStart"), where + ".fogStart", look.fogStart);
  readNumber(node.member("fogEnd"), where + ".fogEnd", look.fogEnd);
  readColor(node.member("floor"), where + ".floor", look.floor);
  readColor(node.member("wall"), where + ".wall", look.wall);
  const auto asName = [](const std::string& name) { return std::optional<std::string>(name); };
  readColorTable(node.member("tags"), where + ".tags", look.tags, asName);
  readColorTable(node.member("markers"), where + ".markers", look.markers, asName);
  // JSON member names are text, so a faction key such as "2" is turned into the number 2 here.
  readColorTable(node.member("factions"), where + ".factions", look.factions,
                 [](const std::string& name) { return NumberText::toWhole<int>(name); });
  return look;
}

}  // namespace

// A faction the look does not list is blue when it is 1 and red otherwise.
glm::vec3 SceneLook::factionColor(int faction) const {
  if (const auto found = factions.find(faction); found != factions.end()) return found->second;
  return faction == 1 ? glm::vec3(0.20f, 0.45f, 0.85f) : glm::vec3(0.80f, 0.18f, 0.14f);
}

SceneLooks SceneLooks::parse(std::string_view text) {
  SceneLooks looks;
  const JsonParseResult parsed = parseJson(text);
  if (!parsed.document) {
    warn("the file", parsed.error);
    return looks;
  }
  const JsonNode root = parsed.document->root();
  // Must come before the scenes, which copy default_. With fogEnd 60 in the default and only a sky
  // in a scene, that scene gets its own sky and fogEnd 60.
  if (root.member("default").exists()) looks.default_ = readLook(root.member("default"), "default", {});
  const JsonNode scenes = root.member("scenes");
  if (scenes.exists() && scenes.isObject())
    for (const auto& [name, node] : scenes.members())
      looks.scenes_[name] = readLook(node, "scenes." + name, looks.default_);
  return looks;
}

// Returns a reference into this object, valid as long as it lives; a scene without a look gets the
// default.
const SceneLook& SceneLooks::of(std::string_view sceneName) const {
  const auto found = scenes_.find(sceneName);
  return found == scenes_.end() ? default_ : found->second;
}

}  // namespace platform::desktop
