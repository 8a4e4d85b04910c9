/*
 * Turns an analytics event and a number into the text that is sent. The event is first sought
 * among the numbered patterns; without one it falls through to the fixed texts, where an unknown
 * value ends as "unrecognized". A new member therefore needs a case in one of the two switches.
 * The texts are the event names the analytics service receives, so changing one starts a new name
 * there.
 */
#include "sdk/services/KestoAnalyticsEvent.h"

#include <cstdlib>
#include <optional>

namespace {

// Numbered events are written as PREFIX + N + SUFFIX.
struct Numbered {
  // Both point to string literals, which live as long as the program, so the pair can be copied
  // and returned freely.
  const char* prefix;
  const char* suffix;
};

// No value tells the caller to use plainText instead. A pattern found here wins, so a case for the
// same member in plainText would not be reached.
std::optional<Numbered> numbered(KestoAnalyticsEvent event) {
  using E = KestoAnalyticsEvent;
  switch (event) {
    case E::PlayerPurchased: return Numbered{"player-", "-purchased"};
    case E::PlayerSelect: return Numbered{"player-", "-selected"};
    case E::VehiclePurchased: return Numbered{"vehicle-", "-purchased"};
    case E::VehicleSelect: return Numbered{"vehicle-", "-selected"};
    case E::WeaponPurchased: return Numbered{"weapon-", "-purchased"};
    case E::WeaponSelect: return Numbered{"weapon-", "-selected"};
    case E::ToolPurchased: return Numbered{"tool-", "-purchased"};
    case E::ToolSelect: return Numbered{"tool-", "-selected"};
    case E::ItemPurchased: return Numbered{"item-", "-purchased"};
    case E::ItemSelect: return Numbered{"item-", "-selected"};
    case E::LevelPlay: return Numbered{"level-", "-play"};
    case E::LevelFailed: return Numbered{"level-", "-failed"};
    case E::LevelComplete: return Numbered{"level-", "-complete"};
    case E::GameModeSelected: return Numbered{"gamemode-", "-selected"};
    default: return std::nullopt;
  }
}

const char* plainText(KestoAnalyticsEvent event) {
  using E = KestoAnalyticsEvent;
  switch (event) {
    case E::DomainName: return "DomainName";
    case E::VersionNo: return "VersionNo";
    case E::GameLaunch: return "GameLaunch";
    case E::PlayBtn: return "play-btn-click";
    case E::SettingsBtn: return "settings-btn-click";
    case E::RateUsBtn: return "rateus-btn-click";
    case E::RateUsInGame: return "rateus-in-game";
    case E::RateUsYes: return "rateus-yes";
    case E::RateUsNo: return "rateus-no";
    case E::MoreGamesBtn: return "moregames-btn-click";
    case E::ExitBtn: return "exit-btn-click";
    case E::HelpBtn: return "help-ban-click";
    case E::ShopOpen: return "shop-open";
    case E::WatchVideoUnlockLvl: return "watch-video-UnlcokLVL";
    case E::WatchVideoEarnCoins: return "watch-video-EarnCoins";
    case E::OnApplicationPause: return "OnApplicationPause";
    case E::OnApplicationResume: return "OnApplicationResume";
    case E::OnApplicationQuit: return "OnApplicationQuit";
    // Also catches a member that was given no case in either switch, so a forgotten one shows up
    // only by this text.
    default: return "unrecognized";
  }
}

}  // namespace

std::string kestoAnalyticsEventText(KestoAnalyticsEvent event, int number) {
  const std::optional<Numbered> pattern = numbered(event);
  // The number plays no part here: PlayBtn with 7 is still "play-btn-click".
  if (!pattern) return plainText(event);
  // Through a wider type: the magnitude of the smallest int does not fit an int.
  const long long magnitude = std::llabs(static_cast<long long>(number));
  // LevelFailed with -12 joins "level-", "12" and "-failed" into "level-12-failed".
  return pattern->prefix + std::to_string(magnitude) + pattern->suffix;
}
