#pragma once

#include <string_view>

namespace autoplay {

class ScreenView;

/// What a player has in front of them, as far as the bot's choices go. The first match in
/// identify()'s order wins, so a dialog over a page is the dialog.
enum class Screen {
  Starting,  ///< splash, the loading screens, a scene on its way
  PrivacyNotice,
  Dialog,  ///< a message, offer or question to dismiss
  DailyReward,
  MainPage,
  Modes,
  Levels,
  Team,
  Grenades,
  Weapons,
  Objectives,
  Paused,
  Gift,
  RatePrompt,
  Complete,
  Failed,
  EndlessResults,
  WeaponPanel,  ///< the in-level weapon switch panel
  Play,
  Unknown,
};

/// The screen `view` shows in the scene `scene` ("MainMenu", "Chapter_3", ...).
Screen identify(const ScreenView& view, std::string_view scene);
/// A short name for reports ("main page", "level list", ...).
std::string_view nameOf(Screen screen);

}  // namespace autoplay
