// The weapon screen draws its names and stat bars from scene data, the fight from the kit's weapon
// table; this keeps the two from drifting apart. After retuning Weapons.json, copy the ratings the
// failures print into WeaponItems.json and the weapon screen's five lists in MainMenu.json.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "platform/kit/WeaponRatings.h"
#include "platform/kit/WeaponTable.h"

namespace platform::kit {
namespace {

// Reads a whole file below the assets directory fixed at build time. A file that cannot be opened
// gives an empty string, which nlohmann::json::parse rejects by throwing, so a missing asset still
// fails the test.
std::string shipped(const std::string& path) {
  std::ifstream file(std::string(SQUADFIRE_ASSETS_DIR) + "/" + path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Looks a rating up by the stat name used in the scene data. An unknown name gives -1, so a
// misspelt stat shows up as a failed comparison with its name printed.
float ratingNamed(const WeaponRatings& r, const std::string& stat) {
  const std::map<std::string, float> byName{{"Damage", r.damage},
                                            {"Accuracy", r.accuracy},
                                            {"Range", r.range},
                                            {"FireRate", r.fireRate},
                                            {"Mobility", r.mobility}};
  const auto found = byName.find(stat);
  return found == byName.end() ? -1.0f : found->second;
}

// Searches depth first, a node before its children, and returns the first match or null. The
// pointer leads into the given tree, so that tree must outlive it.
const nlohmann::json* findComponent(const nlohmann::json& node, const std::string& type) {
  if (node.is_object()) {
    // Both the type and a "fields" entry are required; a node with the type alone is passed over
    // and the search goes on inside it.
    if (node.value("type", "") == type && node.contains("fields")) return &node;
    for (const auto& [key, value] : node.items())
      if (const nlohmann::json* found = findComponent(value, type)) return found;
  } else if (node.is_array()) {
    for (const auto& value : node)
      if (const nlohmann::json* found = findComponent(value, type)) return found;
  }
  return nullptr;
}

// The scene files hold ratings as decimal text, so a little rounding is allowed: 0.1234 stored for
// a computed 0.12345 is 0.00005 off and passes.
constexpr float kSameRating = 1e-4f;

// GoogleTest builds a new fixture for each test, so the table is read from the shipped file every
// time.
class MenuWeaponStats : public ::testing::Test {
 protected:
  WeaponTable table = WeaponTable::fromJson(shipped("text/Weapons.json"));
};

TEST_F(MenuWeaponStats, EveryEntryIsTheKitWeaponOfItsNumberWithItsRatings) {
  const auto items = nlohmann::json::parse(shipped("scenes/prefabs/WeaponItems.json"));
  const auto& entries = items["object"]["children"];
  ASSERT_EQ(entries.size(), 17u);
  for (const auto& entry : entries) {
    const auto& fields = entry["components"][0]["fields"];
    // itemIndex counts from 0 and weapon numbers from 1: index 0 is weapon 1, index 16 is weapon
    // 17.
    const int number = fields["itemIndex"].get<int>() + 1;
    const WeaponTuning* tuning = table.find(number);
    ASSERT_NE(tuning, nullptr) << number;
    EXPECT_EQ(fields["itemName"], tuning->name) << "entry for weapon " << number;
    const WeaponRatings ratings = WeaponRatings::of(*tuning);
    int stats = 0;
    for (const auto& stat : entry["children"][1]["children"]) {
      const auto& values = stat["components"][0]["fields"];
      const std::string name = values["statName"];
      EXPECT_NEAR(values["statValue"].get<float>(), ratingNamed(ratings, name), kSameRating)
          << tuning->name << " " << name << " should be " << ratingNamed(ratings, name);
      ++stats;
    }
    // The loop above checks only the stats it finds, so this count catches an entry that lacks
    // one.
    EXPECT_EQ(stats, 5) << tuning->name;
  }
}

TEST_F(MenuWeaponStats, TheWeaponScreensBarsAreTheKitRatingsInWeaponOrder) {
  const auto menu = nlohmann::json::parse(shipped("scenes/MainMenu.json"));
  const nlohmann::json* screen = findComponent(menu, "ItemSelectionManager");
  ASSERT_NE(screen, nullptr);
  const std::map<std::string, std::string> bars{{"damageValue", "Damage"},
                                                {"accuracyValue", "Accuracy"},
                                                {"rangeValue", "Range"},
                                                {"fireRateValue", "FireRate"},
                                                {"mobilityValue", "Mobility"}};
  for (const auto& [field, stat] : bars) {
    const auto& values = (*screen)["fields"][field];
    // Stops the test before the loop could index past the end; weapon 17 reads element 16.
    ASSERT_EQ(values.size(), 17u) << field;
    for (int number = 1; number <= 17; ++number) {
      const float wanted = ratingNamed(WeaponRatings::of(*table.find(number)), stat);
      EXPECT_NEAR(values[static_cast<std::size_t>(number - 1)].get<float>(), wanted, kSameRating)
          << field << " of weapon " << number << " should be " << wanted;
    }
  }
}

}  // namespace
}  // namespace platform::kit
