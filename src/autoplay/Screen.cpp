/*
 * Works out which screen is up from the scene's name and the objects showing in it. The scene
 * picks one of two ordered tables, the view is asked for the first path in it that shows, and that
 * position leads back to a Screen value. Several entries may share one value, so callers learn the
 * kind of screen, not which object gave it away. Nothing is kept between calls.
 */
#include "autoplay/Screen.h"

#include <array>
#include <utility>

#include "autoplay/ScreenView.h"

namespace autoplay {

namespace {

struct Sign {
  Screen screen;
  std::string_view shows;  ///< the object that is up on that screen
};

// Overlays first: what lies over a page decides what a tap reaches.
constexpr std::array kMenuSigns{
    Sign{Screen::Starting, "LoadingScreen"},
    Sign{Screen::PrivacyNotice, "PrivacyPolicy/LinkButton"},
    Sign{Screen::Dialog, "GenericPopup/Window"},
    Sign{Screen::Dialog, "CashBundlesScreen/UIRoot"},
    Sign{Screen::Dialog, "VideoRewards/Confirmation"},
    Sign{Screen::Dialog, "TopBar/ExitPanel"},
    Sign{Screen::Dialog, "SettingsPanel/UIRoot"},
    Sign{Screen::Dialog, "MainMenu/RateUsDialog"},
    Sign{Screen::Dialog, "MainMenu/ExitDialog"},
    Sign{Screen::Dialog, "MainMenu/MoreGamesDialog"},
    Sign{Screen::Dialog, "MainMenu/PrivacyDialog"},
    Sign{Screen::Dialog, "MainMenu/GraphicsQuality"},
    Sign{Screen::DailyReward, "DailyRewards"},
    Sign{Screen::Dialog, "Talents"},
    Sign{Screen::Dialog, "Ranking"},
    Sign{Screen::Dialog, "PlayerProfile"},
    Sign{Screen::Dialog, "VideoRewards"},
    Sign{Screen::Grenades, "GrenadeMedicSelection"},
    Sign{Screen::Modes, "ModeSelection"},
    Sign{Screen::Team, "MainMenu/TeamSelection"},
    Sign{Screen::Weapons, "MainMenu/WeaponSelection"},
    Sign{Screen::Levels, "MainMenu/LevelSelection"},
    Sign{Screen::MainPage, "MainMenu/MainMenuPanel"},
};

// Order matters here too: with both WeaponSelectionPanel and GamePlayUI showing, the result is
// WeaponPanel, because Play comes last. A new panel that can lie over play must go above that
// entry.
constexpr std::array kLevelSigns{
    Sign{Screen::Starting, "LoadingPanel"},
    Sign{Screen::Objectives, "ObjectivePanel"},
    Sign{Screen::RatePrompt, "RateUsPanel"},
    Sign{Screen::Gift, "GiftPanelGroup"},
    Sign{Screen::EndlessResults, "FailPanelInfiniteMode"},
    Sign{Screen::Failed, "FailPanel"},
    Sign{Screen::Complete, "CompletePanel"},
    Sign{Screen::Complete, "StatsPanel"},
    Sign{Screen::Paused, "PausePanel"},
    Sign{Screen::Grenades, "GrenadeMedicSelection"},
    Sign{Screen::WeaponPanel, "WeaponSelectionPanel"},
    Sign{Screen::Play, "GamePlayUI"},
};

// N is deduced from the table, so a table can grow without any change here.
template <std::size_t N>
Screen firstShown(const ScreenView& view, const std::array<Sign, N>& signs) {
  // Paths keep the table's order, so an index into them is also an index into signs.
  std::array<std::string_view, N> paths;
  for (std::size_t i = 0; i < N; ++i) paths[i] = signs[i].shows;
  const std::size_t first = view.firstShowing(paths);
  // An index of N or more counts as no match and must be tested before signs is read.
  return first < N ? signs[first].screen : Screen::Unknown;
}

}  // namespace

// Unknown can come only from a chapter scene where no sign shows; scenes that are neither the menu
// nor a chapter count as Starting.
Screen identify(const ScreenView& view, std::string_view scene) {
  if (scene == "MainMenu") {
    const Screen screen = firstShown(view, kMenuSigns);
    // Between the loading screen and the next scene nothing of the menu may show for a frame.
    return screen == Screen::Unknown ? Screen::Starting : screen;
  }
  // Matches by prefix, so "Chapter_3" and "Chapter_12" share one table.
  if (scene.starts_with("Chapter_")) return firstShown(view, kLevelSigns);
  return Screen::Starting;
}

// The returned view points at a string literal, so it stays valid for the whole run.
std::string_view nameOf(Screen screen) {
  static constexpr std::array<std::pair<Screen, std::string_view>, 20> kNames{{
      {Screen::Starting, "starting"},
      {Screen::PrivacyNotice, "privacy notice"},
      {Screen::Dialog, "dialog"},
      {Screen::DailyReward, "daily rewards"},
      {Screen::MainPage, "main page"},
      {Screen::Modes, "mode panel"},
      {Screen::Levels, "level list"},
      {Screen::Team, "team screen"},
      {Screen::Grenades, "grenade and medic-kit panel"},
      {Screen::Weapons, "weapon screen"},
      {Screen::Objectives, "objectives"},
      {Screen::Paused, "pause panel"},
      {Screen::Gift, "gift panel"},
      {Screen::RatePrompt, "rate prompt"},
      {Screen::Complete, "complete panel"},
      {Screen::Failed, "failed panel"},
      {Screen::EndlessResults, "endless results"},
      {Screen::WeaponPanel, "weapon panel"},
      {Screen::Play, "play"},
      {Screen::Unknown, "unknown"},
  }};
  for (const auto& [kind, name] : kNames)
    if (kind == screen) return name;
  // Reached only by a value with no entry in the table, such as a newly added Screen.
  return "unknown";
}

}  // namespace autoplay
