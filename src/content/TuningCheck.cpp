/*
 * Checks the two tuning files by their content and returns the faults as messages. Weapon text is
 * parsed into a table and judged by weaponFaults(), which also takes a table that is already
 * loaded. Scene looks are parsed as JSON, and the default look and each scene's look go through
 * the same checkColours().
 */
#include <cmath>
#include <string>

#include "content/DataCheck.h"
#include "platform/json/JsonNode.h"
#include "platform/json/JsonReader.h"
#include "platform/kit/WeaponTable.h"

namespace content {

namespace {

constexpr const char* kLooks = "SceneLooks.json";

bool isColour(const platform::JsonNode& node) {
  // Exactly three entries are required, so a colour with a fourth value for alpha is refused.
  if (!node.isArray() || node.size() != 3) return false;
  for (std::size_t i = 0; i < 3; ++i) {
    const auto value = node.at(i).numberValue();
    // The negated form also turns away a value that is not a number, which would slip past a test
    // for below 0 or above 1.
    if (!value || !(*value >= 0.0 && *value <= 1.0)) return false;
  }
  return true;
}

void checkColours(const platform::JsonNode& look, const std::string& where,
                  std::vector<std::string>& faults) {
  for (const char* member : {"sky", "fog", "floor", "wall"}) {
    // A look may leave these members out; only one that is present has to be a colour.
    if (look.has(member) && !isColour(look.member(member)))
      faults.push_back(std::string(kLooks) + ": " + where + "." + member +
                       " must be three numbers from 0 to 1");
  }
  for (const char* table : {"tags", "markers", "factions"}) {
    for (const auto& [name, colour] : look.member(table).members()) {
      if (!isColour(colour))
        faults.push_back(std::string(kLooks) + ": " + where + "." + table + "." + name +
                         " must be three numbers from 0 to 1");
    }
  }
  const auto start = look.member("fogStart").numberValue();
  const auto end = look.member("fogEnd").numberValue();
  // Each rule applies only to values that are given. A start of 0 with an end of 50 passes, 20
  // with 20 does not, and an end given alone must be above 0.
  if ((start && !(*start >= 0.0)) || (end && !(*end > 0.0)) || (start && end && !(*start < *end)))
    faults.push_back(std::string(kLooks) + ": " + where +
                     ": fog must start at 0 m or more and end beyond it");
}

}  // namespace

std::vector<std::string> weaponFaults(const platform::kit::WeaponTable& table) {
  // Begins with what the table noted while it was read, then adds a message for each number it has
  // no weapon for.
  std::vector<std::string> faults = table.errors();
  // A missing gun leaves a player who owns it empty-handed; a missing grenade, the grenade button dead.
  for (int number = platform::kit::WeaponTable::kFirstNumber;
       number <= platform::kit::WeaponTable::kLastNumber; ++number) {
    if (!table.find(number))
      faults.push_back("Weapons.json: weapon " + std::to_string(number) + " is missing");
  }
  return faults;
}

std::vector<std::string> checkWeapons(std::string_view text) {
  return weaponFaults(platform::kit::WeaponTable::fromJson(text));
}

std::vector<std::string> checkSceneLooks(std::string_view text) {
  const platform::JsonParseResult parsed = platform::parseJson(text);
  if (!parsed.document) return {std::string(kLooks) + ": not valid JSON (" + parsed.error + ")"};
  const platform::JsonNode root = parsed.document->root();
  std::vector<std::string> faults;
  // A missing default look is noted without stopping, so faults in the scenes' looks are still
  // found in the same run.
  if (!root.member("default").isObject()) faults.push_back(std::string(kLooks) + ": no \"default\" look");
  checkColours(root.member("default"), "default", faults);
  // The prefix leads to the entry: a bad sky in Chapter_3 is reported as "scenes.Chapter_3.sky".
  for (const auto& [scene, look] : root.member("scenes").members())
    checkColours(look, "scenes." + scene, faults);
  return faults;
}

}  // namespace content
