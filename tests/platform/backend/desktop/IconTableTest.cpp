/*
 * Parses small JSON texts and the shipped asset files, then asks the icon table and the screen
 * texts what they hold for given names and sentences. Faults in the JSON do not stop a parse. They
 * go to the log, so the tests put a capturing sink in place before parsing and read its lines
 * afterwards.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/backend/desktop/IconTable.h"
#include "platform/backend/desktop/ScreenText.h"
#include "platform/log/DebugLog.h"

namespace {

using platform::desktop::IconTable;
using platform::desktop::ScreenText;

// A file that cannot be opened gives an empty string here, not an error, so a wrong folder only
// shows in what the parser makes of it.
std::string shipped(const char* name) {
  std::ifstream in(std::string(SQUADFIRE_ASSETS_DIR) + "/text/" + name + ".json");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Entries are tried in file order: thumb_frame also contains "thumb_", but the entry with border 4
// stands earlier and wins, while thumb_sniper falls through to the second one.
TEST(IconTable, TheFirstIconWithAWordOfTheNameWinsAndAFaultLeavesOnlyThatIconOut) {
  platform::CapturingLogSink log;
  const IconTable table = IconTable::parse(R"({"colours": {"ink": [0, 0, 0, 1]}, "icons": [
    {"match": ["thumb_frame"], "border": 4, "shapes": []},
    {"match": ["thumb_"], "plate": false, "shapes": [["rect", "ink", 0, 0, 10, 10]]},
    {"match": ["coin"], "shapes": [["blob", "ink", 1]]},
    {"match": ["star"], "shapes": [["disc", "gold", 50, 50, 10]]},
    {"match": ["lock"], "shapes": [["line", "ink", 0, 0, 10]]}]})");
  // One line for each of the three faulty entries. The indices in the messages count from zero
  // over the whole list, the good entries included.
  ASSERT_EQ(log.lines().size(), 3u);
  for (const char* fault : {"icons[2]: no shape named \"blob\"", "icons[3]: no colour named \"gold\"",
                            "icons[4]: line takes 5 numbers"})
    EXPECT_TRUE(std::any_of(log.lines().begin(), log.lines().end(), [&](const auto& line) {
      return line.message.find(fault) != std::string::npos;
    })) << fault;
  ASSERT_NE(table.find("thumb_frame"), nullptr);
  EXPECT_EQ(table.find("thumb_frame")->border, 4);
  ASSERT_NE(table.find("thumb_sniper"), nullptr);
  EXPECT_FALSE(table.find("thumb_sniper")->plate);
  EXPECT_EQ(table.find("thumb_sniper")->shapes.size(), 1u);
  // The first three names match only entries that were left out for a fault; panel matches none of
  // them.
  for (const char* plain : {"coin", "star_fill", "lock", "panel"})
    EXPECT_EQ(table.find(plain), nullptr) << plain;
}

TEST(IconTable, TheShippedTablesReadWithoutAFault) {
  platform::CapturingLogSink log;
  const IconTable icons = IconTable::parse(shipped("Icons"));
  const ScreenText texts = ScreenText::parse(shipped("ScreenText"));
  // The message is built only when the check fails, so front() is not reached on an empty log.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front().message;
  // Pictures for what players must tell apart; the crosshair is the fight view's own.
  for (const char* name : {"thumb_sniper", "portrait_viper", "talent_card_3", "coin", "reward_grenade",
                           "medic_kit", "flag_indicator", "avatar", "button_settings"})
    EXPECT_TRUE(icons.find(name) && !icons.find(name)->shapes.empty()) << name;
  // An entry without shapes differs from an unknown name, for which find gives null.
  EXPECT_TRUE(icons.find("crosshair")->shapes.empty());
  EXPECT_EQ(texts.shown("You Have Been Awarded With \n 1 Gernade"),
            "You Have Been Awarded With \n 1 Grenade");
}

// "Tip: press aim" contains the word "aim". Were words replaced first, it would become "Tip: press
// AIM" and no longer match the whole text.
TEST(ScreenText, AWholeTextIsReplacedBeforeItsWords) {
  const ScreenText texts = ScreenText::parse(
      R"({"texts": {"Tip: press aim": "Tip: right mouse button"}, "words": {"Gernade": "Grenade", "aim": "AIM"}})");
  const struct {
    const char* held;
    const char* shown;
  } cases[] = {
      {"Tip: press aim", "Tip: right mouse button"},
      {"Gernade, Gernade and aim", "Grenade, Grenade and AIM"},
      {"nothing to mend", "nothing to mend"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(texts.shown(c.held), c.shown) << c.held;
}

// The name in braces is a meaning, not a key: the text shows whichever key now carries it. An
// unknown name and an unclosed brace stay as written.
TEST(ScreenText, AKeyNamedInAReplacementShowsTheKeyBoundToItsMeaning) {
  platform::KeyMap keys;
  const ScreenText texts = ScreenText::parse(
      R"({"texts": {"tip": "{key R} reloads, {key G} throws, {key MouseLeft} fires; {key Nope} and {key R"}})",
      &keys);
  // The texts keep the pointer to the key map and read it on each call, so the changes below show
  // without parsing again.
  EXPECT_EQ(texts.shown("tip"), "R reloads, G throws, MouseLeft fires; {key Nope} and {key R");
  // Reload moved to T and fire to the right button: R and the left button now read as nothing.
  keys.set(platform::KeyCode::T, platform::KeyCode::R);
  keys.set(platform::KeyCode::R, std::nullopt);
  keys.set(platform::KeyCode::MouseRight, platform::KeyCode::MouseLeft);
  keys.set(platform::KeyCode::MouseLeft, std::nullopt);
  EXPECT_EQ(texts.shown("tip"), "T reloads, G throws, MouseRight fires; {key Nope} and {key R");
}

}  // namespace
