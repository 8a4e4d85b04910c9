/*
 * Loads weapon tables from JSON, first the shipped file and then small texts with one fault each.
 * The shipped file must load without errors and keep the balance between weapon kinds that the
 * game relies on. For the faulty texts, fromJson must skip the bad entry, keep the good one and
 * leave a single line that names the weapon and the field. That line is checked both in the
 * table's own error list and in the captured log. Text that holds no weapon list at all leaves an
 * empty table and one line.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/kit/WeaponTable.h"
#include "platform/log/DebugLog.h"

namespace platform::kit {
namespace {

// The assets directory comes from a macro that the build has to define. A file that cannot be
// opened raises nothing here and just yields no text, so the checks on the loaded table have to
// notice it.
std::string shippedWeapons() {
  std::ifstream file(std::string(SQUADFIRE_ASSETS_DIR) + "/text/Weapons.json");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Damage is given per pellet, so this is the total when every pellet hits: 12 damage with 8
// pellets counts as 96.
float shotDamage(const WeaponTuning& w) {
  return w.damage * static_cast<float>(w.pellets);
}
// Time spent reloading is left out, so this is the rate within one magazine. The division needs a
// positive interval, and the loader skips entries whose fireInterval is zero.
float damagePerSecond(const WeaponTuning& w) {
  return shotDamage(w) / w.fireInterval;
}

TEST(WeaponTable, ShippedFileLoadsTheSeventeenGunsAndTheGrenadeWithoutErrors) {
  const WeaponTable table = WeaponTable::fromJson(shippedWeapons());
  EXPECT_THAT(table.errors(), ::testing::IsEmpty());
  EXPECT_EQ(table.count(), 18);
  // The set drops duplicates, so two guns sharing a name would leave fewer than 17 entries.
  std::set<std::string> names;
  for (int n = 1; n <= 17; ++n) {
    // An assertion rather than an expectation, because the next lines read through the pointer and
    // must not run on null.
    ASSERT_NE(table.find(n), nullptr) << n;
    EXPECT_NE(table.find(n)->kind, WeaponKind::Grenade) << n;
    names.insert(table.find(n)->name);
  }
  EXPECT_EQ(names.size(), 17u) << "every weapon has a name of its own";
  ASSERT_NE(table.find(WeaponTable::kHandGrenade), nullptr);
  EXPECT_EQ(table.find(WeaponTable::kHandGrenade)->kind, WeaponKind::Grenade);
  EXPECT_EQ(table.find(17)->kind, WeaponKind::RocketLauncher);
}

TEST(WeaponTable, ShippedTuningKeepsTheRolesApart) {
  const WeaponTable table = WeaponTable::fromJson(shippedWeapons());
  // Both loops run over all 17 guns, so each ordered pair is seen once and the kinds of x and y
  // decide which rules apply to it. A retuned weapon is therefore measured against all its rivals
  // and not just against one typical gun.
  for (int a = 1; a <= 17; ++a) {
    const WeaponTuning& x = *table.find(a);
    for (int b = 1; b <= 17; ++b) {
      const WeaponTuning& y = *table.find(b);
      if (x.kind == WeaponKind::Pistol && y.kind == WeaponKind::Rifle) {
        EXPECT_LT(damagePerSecond(x), damagePerSecond(y)) << x.name << " vs " << y.name;
      }
      // Snipers are compared with these four kinds only. Shotguns and launchers stay out, so a
      // blast or a full load of pellets may do more damage than a sniper's bullet.
      const bool automaticOrSidearm = y.kind == WeaponKind::Pistol || y.kind == WeaponKind::Smg ||
                                      y.kind == WeaponKind::Rifle || y.kind == WeaponKind::MachineGun;
      if (x.kind == WeaponKind::Sniper && automaticOrSidearm) {
        // One sniper bullet has to beat the whole shot of the other gun; its longer interval below
        // is the price for that.
        EXPECT_GT(x.damage, shotDamage(y)) << x.name << " vs " << y.name;
        EXPECT_GT(x.fireInterval, y.fireInterval) << x.name << " vs " << y.name;
        EXPECT_GT(x.range, y.range) << x.name << " vs " << y.name;
      }
      if (x.kind == WeaponKind::Shotgun && y.kind == WeaponKind::Rifle) {
        EXPECT_LT(x.range, y.range) << x.name << " vs " << y.name;
      }
    }
  }
}

struct BadEntryCase {
  const char* what;
  const char* entry;    // replaces weapon 2 of a two-weapon file
  const char* mustSay;  // the one error line contains this
};

// GoogleTest finds this through the argument's namespace and prints the case's description instead
// of its raw bytes, so it has to stay in the namespace of BadEntryCase.
void PrintTo(const BadEntryCase& c, std::ostream* out) {
  *out << c.what;
}

// Holds no state; it only ties the parameterised test to its list of cases.
class WeaponTableBadEntries : public ::testing::TestWithParam<BadEntryCase> {};

// This entry has to stay complete and valid, since an error of its own would add a second line to
// each case. Its number 1 also matters, because the repeated-number case collides with it.
constexpr const char* kGoodEntry =
    R"({"number": 1, "name": "Service Pistol", "kind": "pistol", "damage": 18, "headMultiplier": 2,
        "fireInterval": 0.25, "magazineSize": 12, "maxAmmo": 96, "reloadTime": 1.2, "range": 40,
        "spread": 1.5, "reloads": true})";

TEST_P(WeaponTableBadEntries, SkipsTheEntryWithOneLineNamingWeaponAndField) {
  // The sink is created before the table is loaded, so that the line logged during loading is
  // there to be counted.
  CapturingLogSink log;
  // The good entry goes first, which makes the bad one entry 2. The case without a number depends
  // on that, as its message can only name the position.
  const std::string text = std::string(R"({"weapons": [)") + kGoodEntry + ", " + GetParam().entry + "]}";
  const WeaponTable table = WeaponTable::fromJson(text);
  // The lines below read errors()[0], so the test has to stop here if the list is empty.
  ASSERT_EQ(table.errors().size(), 1u);
  EXPECT_THAT(table.errors()[0], ::testing::HasSubstr(GetParam().mustSay));
  EXPECT_THAT(table.errors()[0], ::testing::HasSubstr("entry skipped"));
  EXPECT_EQ(log.count("entry skipped"), 1);
  EXPECT_EQ(table.count(), 1) << "the good entry stays";
  EXPECT_EQ(table.find(2), nullptr);
}

// Each entry must give exactly one line, which fixes the order of the checks. The entries with
// number 19, number 0 or an unknown kind lack many other fields, yet only the number or the kind
// is reported, so those are checked first and the rest is not looked at. Number 18 and the grenade
// kind belong together, and both directions are covered: a rifle at 18 and a grenade at 2. The
// remaining cases cover missing fields, wrong types, fractions and limits, such as at most 64
// pellets and 1000 rounds in a magazine.
INSTANTIATE_TEST_SUITE_P(
    WeaponTable, WeaponTableBadEntries,
    ::testing::Values(
        BadEntryCase{"number too high", R"({"number": 19, "name": "Laser", "kind": "rifle", "damage": 1})",
                     "weapon 19: field number must be 1 to 18"},
        BadEntryCase{"a gun in the grenade's place",
                     R"({"number": 18, "name": "Carbine", "kind": "rifle", "damage": 22, "headMultiplier": 2,
                         "fireInterval": 0.1, "magazineSize": 30, "maxAmmo": 210, "reloadTime": 2.2,
                         "range": 60, "spread": 2, "reloads": true})",
                     "weapon 18 \"Carbine\": field kind must be grenade for number 18"},
        BadEntryCase{"a grenade among the guns",
                     R"({"number": 2, "name": "Frag", "kind": "grenade", "damage": 120, "headMultiplier": 1,
                         "fireInterval": 1, "magazineSize": 3, "maxAmmo": 0, "reloadTime": 0, "range": 30,
                         "spread": 0, "reloads": false, "projectileSpeed": 14, "blastRadius": 6, "fuse": 2.5})",
                     "weapon 2 \"Frag\": field number must be 18 for the grenade"},
        BadEntryCase{"mobility above one",
                     R"({"number": 2, "name": "Light", "kind": "pistol", "damage": 32, "headMultiplier": 2,
                         "fireInterval": 0.4, "magazineSize": 7, "maxAmmo": 56, "reloadTime": 1.5,
                         "range": 45, "spread": 1.2, "reloads": true, "mobility": 1.5})",
                     "weapon 2 \"Light\": field mobility must be 0 to 1"},
        BadEntryCase{"number zero", R"({"number": 0})", "weapon 0: field number"},
        BadEntryCase{"no number", R"({"name": "Nameless"})", "entry 2: field number is missing"},
        BadEntryCase{"same number twice",
                     R"({"number": 1, "name": "Copy", "kind": "pistol", "damage": 18, "headMultiplier": 2,
                         "fireInterval": 0.25, "magazineSize": 12, "maxAmmo": 96, "reloadTime": 1.2,
                         "range": 40, "spread": 1.5, "reloads": true})",
                     "weapon 1: field number repeats"},
        BadEntryCase{"missing damage",
                     R"({"number": 2, "name": "Heavy Pistol", "kind": "pistol", "headMultiplier": 2,
                         "fireInterval": 0.4, "magazineSize": 7, "maxAmmo": 56, "reloadTime": 1.5,
                         "range": 45, "spread": 1.2, "reloads": true})",
                     "weapon 2 \"Heavy Pistol\": field damage is missing"},
        BadEntryCase{"zero interval",
                     R"({"number": 2, "name": "Heavy Pistol", "kind": "pistol", "damage": 32,
                         "headMultiplier": 2, "fireInterval": 0, "magazineSize": 7, "maxAmmo": 56,
                         "reloadTime": 1.5, "range": 45, "spread": 1.2, "reloads": true})",
                     "weapon 2 \"Heavy Pistol\": field fireInterval must be positive"},
        BadEntryCase{"interval as text",
                     R"({"number": 2, "name": "Heavy Pistol", "kind": "pistol", "damage": 32,
                         "headMultiplier": 2, "fireInterval": "fast", "magazineSize": 7, "maxAmmo": 56,
                         "reloadTime": 1.5, "range": 45, "spread": 1.2, "reloads": true})",
                     "field fireInterval must be a number"},
        BadEntryCase{"unknown kind", R"({"number": 2, "name": "Bow", "kind": "bow", "damage": 32})",
                     "field kind must be one of"},
        BadEntryCase{"shotgun without pellets",
                     R"({"number": 2, "name": "Pump", "kind": "shotgun", "damage": 10, "headMultiplier": 1.5,
                         "fireInterval": 0.9, "magazineSize": 6, "maxAmmo": 48, "reloadTime": 3, "range": 20,
                         "spread": 6, "reloads": true})",
                     "weapon 2 \"Pump\": field pellets is missing"},
        BadEntryCase{"grenade without fuse",
                     R"({"number": 2, "name": "Frag", "kind": "grenade", "damage": 120, "headMultiplier": 1,
                         "fireInterval": 1, "magazineSize": 3, "maxAmmo": 0, "reloadTime": 0, "range": 30,
                         "spread": 0, "reloads": false, "projectileSpeed": 14, "blastRadius": 6})",
                     "weapon 2 \"Frag\": field fuse is missing"},
        BadEntryCase{"absurd range",
                     R"({"number": 2, "name": "Far", "kind": "pistol", "damage": 32, "headMultiplier": 2,
                         "fireInterval": 0.4, "magazineSize": 7, "maxAmmo": 56, "reloadTime": 1.5,
                         "range": 1e300, "spread": 1.2, "reloads": true})",
                     "weapon 2 \"Far\": field range is out of range"},
        BadEntryCase{
            "a billion pellets",
            R"({"number": 14, "name": "Cloud", "kind": "shotgun", "damage": 12, "headMultiplier": 1.5,
                         "fireInterval": 0.9, "magazineSize": 6, "maxAmmo": 48, "reloadTime": 3, "range": 20,
                         "spread": 6, "reloads": true, "pellets": 1e9})",
            "weapon 14 \"Cloud\": field pellets must be at most 64"},
        BadEntryCase{"a magazine no one can carry",
                     R"({"number": 2, "name": "Drum", "kind": "pistol", "damage": 32, "headMultiplier": 2,
                         "fireInterval": 0.4, "magazineSize": 5000000, "maxAmmo": 56, "reloadTime": 1.5,
                         "range": 45, "spread": 1.2, "reloads": true})",
                     "field magazineSize must be at most 1000"},
        BadEntryCase{"half a round",
                     R"({"number": 2, "name": "Odd", "kind": "pistol", "damage": 32, "headMultiplier": 2,
                         "fireInterval": 0.4, "magazineSize": 7.5, "maxAmmo": 56, "reloadTime": 1.5,
                         "range": 45, "spread": 1.2, "reloads": true})",
                     "field magazineSize must be a whole number"}));

TEST(WeaponTable, TextThatIsNoWeaponListLeavesTheTableEmptyWithOneLine) {
  // The three texts fail at different depths: the first is not JSON, the second is an object
  // without a weapons list, and the third has an array where the object should be.
  for (const char* text : {"{not json", R"({"guns": []})", "[]"}) {
    const WeaponTable table = WeaponTable::fromJson(text, "Weapons.json");
    EXPECT_EQ(table.count(), 0) << text;
    ASSERT_EQ(table.errors().size(), 1u) << text;
    // The second argument of fromJson names the source, and with no entry to blame the line starts
    // with that name.
    EXPECT_THAT(table.errors()[0], ::testing::StartsWith("Weapons.json: ")) << text;
    EXPECT_EQ(table.find(1), nullptr);
  }
}

}  // namespace
}  // namespace platform::kit
