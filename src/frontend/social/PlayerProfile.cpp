/*
 * Fills the profile panel from the stored configuration at start and writes the name back when
 * PlayerNameTextChange is invoked. Both paths meet in drawName, which refreshes the name label and
 * the character counter; only the edit path stores anything. Kills and headshots are read once, in
 * start.
 */
#include "frontend/social/PlayerProfile.h"

#include <string>

#include "profile/GameConfiguration.h"
#include "sdk/Guarded.h"

namespace {

using guarded::setText;

// Characters, not bytes: the limit of the input counts the same way.
int characterCount(const std::string& text) {
  int count = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped: "é" is the two bytes C3 A9,
  // of which only C3 counts, so it adds 1.
  for (const unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}

}  // namespace

void PlayerProfile::reflect(platform::TypeBuilder<PlayerProfile>& type) {
  type.field("playerNameInput", &PlayerProfile::playerNameInput)
      .field("playerNameText", &PlayerProfile::playerNameText)
      .field("characterLimitText", &PlayerProfile::characterLimitText)
      .field("headShotsText", &PlayerProfile::headShotsText)
      .field("headShotsRankingText", &PlayerProfile::headShotsRankingText)
      .field("killsText", &PlayerProfile::killsText)
      .field("killsRankingText", &PlayerProfile::killsRankingText)
      .field("nameCharacterCounter", &PlayerProfile::nameCharacterCounter)
      .operation("SetPlayerNameDetails", &PlayerProfile::SetPlayerNameDetails)
      .operation("PlayerNameTextChange", &PlayerProfile::PlayerNameTextChange);
}

void PlayerProfile::start() {
  SetPlayerNameDetails();
  const std::string headshots = std::to_string(GameConfiguration::GetHeadshots());
  const std::string kills = std::to_string(GameConfiguration::GetKills());
  setText(headShotsText, headshots);
  setText(headShotsRankingText, headshots);
  setText(killsText, kills);
  setText(killsRankingText, kills);
}

void PlayerProfile::SetPlayerNameDetails() {
  const std::string name = GameConfiguration::GetPlayerName();
  if (playerNameInput) playerNameInput->text = name;
  drawName(name);
}

void PlayerProfile::drawName(const std::string& name) {
  setText(playerNameText, name);
  nameCharacterCounter = characterCount(name);
  // Without an input field the limit reads as 0. With a limit of 12, a five-character name shows
  // "5/12".
  const int limit = playerNameInput ? playerNameInput->characterLimit : 0;
  setText(characterLimitText, std::to_string(nameCharacterCounter) + "/" + std::to_string(limit));
}

void PlayerProfile::PlayerNameTextChange() {
  // An empty input returns before drawing as well as before storing, so the label and the counter
  // keep showing the previous name.
  if (!playerNameInput || playerNameInput->text.empty()) return;
  drawName(playerNameInput->text);
  GameConfiguration::SetPlayerName(playerNameInput->text);
}
