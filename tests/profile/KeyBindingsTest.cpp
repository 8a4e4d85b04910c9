/*
 * Checks how action-to-key bindings are read from a profile, changed, turned into a key map and
 * written back. The table test puts texts into a fresh store under "KeyBinding_" plus the action
 * id, lets KeyBindings::stored() read them, then compares the resulting keys and the number of
 * logged warnings. The later tests cover a number stored in place of text, and a full round trip
 * through bind(), keyMap(), store() and stored(). The store and the log sink have to be in place
 * before stored() runs, because that call reads the one and warns into the other.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "FreshProfile.h"
#include "platform/log/DebugLog.h"
#include "profile/KeyBindings.h"

namespace {

using platform::KeyCode;

// An unknown id fails the test but does not stop it: index 0 is returned, so the checks that
// follow would then look at the wrong action.
std::size_t action(std::string_view id) {
  const auto index = KeyBindings::actionOf(id);
  EXPECT_TRUE(index) << id;
  return index.value_or(0);
}

struct StoredCase {
  const char* what;
  std::vector<std::pair<std::string, std::string>> stored;  // action id, stored text
  std::vector<std::pair<std::string, KeyCode>> expected;    // action id, key it ends on
  int warnings;
};

TEST(KeyBindingsTest, StoredKeysAreTakenOrFallBackToTheDefaultWithAWarning) {
  // Clashes are settled in favour of the action that is on its default key, and this can cascade.
  // With Reload stored on G and NextWeapon on R, ThrowGrenade keeps its default G, so Reload goes
  // home to R, which in turn sends NextWeapon home to E: two warnings. A swapped pair has no clash
  // once both moves are applied, so it gives none.
  const std::vector<StoredCase> cases{
      {"a stored key", {{"Reload", "F"}}, {{"Reload", KeyCode::F}}, 0},
      {"a function key", {{"Screenshot", "F5"}}, {{"Screenshot", KeyCode::F5}}, 0},
      {"a name in the wrong case", {{"Reload", "f"}}, {{"Reload", KeyCode::R}}, 1},
      {"empty text", {{"Reload", ""}}, {{"Reload", KeyCode::R}}, 1},
      {"the back key", {{"Reload", "Escape"}}, {{"Reload", KeyCode::R}}, 1},
      {"Tab", {{"Weapon1", "Tab"}}, {{"Weapon1", KeyCode::Digit1}}, 1},
      {"an arrow", {{"MoveForward", "Up"}}, {{"MoveForward", KeyCode::W}}, 1},
      {"two moved onto one key",
       {{"Reload", "F"}, {"NextWeapon", "F"}},
       {{"Reload", KeyCode::R}, {"NextWeapon", KeyCode::E}},
       2},
      {"moved onto a key another keeps",
       {{"Reload", "G"}},
       {{"Reload", KeyCode::R}, {"ThrowGrenade", KeyCode::G}},
       1},
      {"sent home onto a key another moved to",
       {{"Reload", "G"}, {"NextWeapon", "R"}},
       {{"Reload", KeyCode::R}, {"NextWeapon", KeyCode::E}, {"ThrowGrenade", KeyCode::G}},
       2},
      {"a swapped pair",
       {{"Reload", "G"}, {"ThrowGrenade", "R"}},
       {{"Reload", KeyCode::G}, {"ThrowGrenade", KeyCode::R}},
       0},
      {"fire on a key", {{"Fire", "F"}}, {{"Fire", KeyCode::F}}, 0},
      {"a mouse button", {{"ThrowGrenade", "MouseRight"}}, {{"ThrowGrenade", KeyCode::MouseRight}}, 0},
      {"fire on no key name", {{"Fire", "Trigger"}}, {{"Fire", KeyCode::MouseLeft}}, 1},
      {"moved onto the button fire keeps",
       {{"Reload", "MouseLeft"}},
       {{"Reload", KeyCode::R}, {"Fire", KeyCode::MouseLeft}},
       1},
  };
  for (const StoredCase& c : cases) {
    // A new profile for each case keeps the texts of one case from reaching the next.
    testing_support::FreshProfile profile;
    for (const auto& [id, text] : c.stored) profile.store.SetString("KeyBinding_" + id, text);
    platform::CapturingLogSink log;
    const KeyBindings bindings = KeyBindings::stored();
    for (const auto& [id, key] : c.expected) EXPECT_EQ(bindings.key(action(id)), key) << c.what << ": " << id;
    // The exact count also fails a case that falls back silently or warns about a valid key.
    EXPECT_EQ(log.count("key bindings: "), c.warnings) << c.what;
  }
}

TEST(KeyBindingsTest, AKeyStoredAsANumberFallsBack) {
  testing_support::FreshProfile profile;
  profile.store.SetInt("KeyBinding_Reload", 5);
  platform::CapturingLogSink log;
  EXPECT_EQ(KeyBindings::stored().key(action("Reload")), KeyCode::R);
  EXPECT_EQ(log.count("key bindings: Reload"), 1);
}

TEST(KeyBindingsTest, BindingSwapsWithTheActionThatHadTheKeyAndMapsBothWays) {
  testing_support::FreshProfile profile;
  KeyBindings bindings;
  // The back key is refused here just as the stored text "Escape" is in the table above.
  EXPECT_FALSE(bindings.bind(action("Reload"), KeyCode::Back));
  ASSERT_TRUE(bindings.bind(action("Reload"), KeyCode::G));
  // ThrowGrenade held G, so it receives the key Reload gave up and neither action is left without
  // one.
  EXPECT_EQ(bindings.key(action("ThrowGrenade")), KeyCode::R);
  ASSERT_TRUE(bindings.bind(action("Weapon1"), KeyCode::F));
  const platform::KeyMap map = bindings.keyMap();
  // The map leads from the pressed key to the default key of the action now bound to it: G reads
  // as R, the default of Reload.
  EXPECT_EQ(map.read(KeyCode::G), KeyCode::R);
  EXPECT_EQ(map.read(KeyCode::R), KeyCode::G);
  EXPECT_EQ(map.read(KeyCode::F), KeyCode::Digit1);
  EXPECT_EQ(map.read(KeyCode::Digit1), std::nullopt) << "a default key whose action moved does nothing";
  EXPECT_EQ(map.read(KeyCode::Space), KeyCode::Space);
  EXPECT_EQ(KeyBindings().keyMap(), platform::KeyMap()) << "the defaults change no key";

  bindings.store();
  EXPECT_EQ(profile.store.GetString("KeyBinding_Reload"), "G");
  EXPECT_EQ(profile.store.GetString("KeyBinding_Weapon1"), "F");
  // An action still on its default is not written.
  EXPECT_FALSE(profile.store.HasKey("KeyBinding_MoveForward"));
  EXPECT_EQ(KeyBindings::stored().key(action("ThrowGrenade")), KeyCode::R);
  // Storing the defaults has to remove the earlier entries; if they stayed, the next stored()
  // would bring the old keys back.
  KeyBindings().store();
  EXPECT_FALSE(profile.store.HasKey("KeyBinding_Reload"))
      << "keys back on their defaults leave nothing stored";
}

}  // namespace
