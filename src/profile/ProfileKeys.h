#pragma once

#include <string>
#include <string_view>

/// The profile keys that GameConfiguration does not name, and the key families. Families join a fixed
/// text and a number in decimal; where the number stands is part of the key ("0Level_Num" but
/// "UnlockedEnvironment0"), so every family key is built here and nowhere else. A screen that starts
/// using a further key of the profile adds its name here.
struct ProfileKeys {
  static constexpr std::string_view kSelectedEnvironment = "SelectedEnvironment";
  static constexpr std::string_view kInfiniteMode = "InfiniteMode";
  static constexpr std::string_view kOnlyOnce = "OnlyOnce";
  static constexpr std::string_view kTouchSmooths = "touchsmooths";
  /// Int 0/1: looking up and down is inverted.
  static constexpr std::string_view kInvertY = "InvertY";
  static constexpr std::string_view kQualityLevel = "QualityLevel";
  /// Floats 0 to 1 (default 1): the window's volume of every sound, and of the music on top.
  static constexpr std::string_view kMasterVolume = "MasterVolume";
  static constexpr std::string_view kMusicVolume = "MusicVolume";
  static constexpr std::string_view kVideoPanelSetUp = "first_time_198452";
  static constexpr std::string_view kVideoPanelClaimed = "claimer1";
  static constexpr std::string_view kVideoOfferPrefix = "ppVids";
  static constexpr std::string_view kCombatValue = "CombatValue";
  static constexpr std::string_view kPriceIndex = "PriceIndex";
  static constexpr std::string_view kLastReward = "LastReward";
  static constexpr std::string_view kLastRewardTime = "LastRewardTime";
  static constexpr std::string_view kDebugTime = "DebugTime";
  static constexpr std::string_view kMyRewardKey = "MY_REWARD_KEY";

  static constexpr int kFirstWeapon = 1;
  static constexpr int kLastWeapon = 17;

  /// e + "Level_Num": the 0-based level of environment e chosen to play.
  static std::string levelNumKey(int environment);
  /// e + "Complete_Level": how many levels of environment e are open (0: locked).
  static std::string completeLevelKey(int environment);
  /// "OnceEnvironment" + e: environment e has had its one-time unlock.
  static std::string onceEnvironmentKey(int environment);
  /// "UnlockedEnvironment" + e: environment e has been unlocked (a record only).
  static std::string unlockedEnvironmentKey(int environment);
  /// "ItemUnlocked_" + t: talent t (0 health ... 5 power) is unlocked.
  static std::string talentUnlockedKey(int talent);
  /// "ItemUnlocked_" + t + "_LvlNumber_": the level of talent t.
  static std::string talentLevelKey(int talent);
  /// The ownership key of weapon 1 ("SMG3") to 17 ("BAZOOKA"); the empty text, with an error logged,
  /// for any other number.
  static std::string_view weaponKey(int weaponNumber);
  /// "KeyBinding_" + a KeyBindings action id: the name of the key that action is on, when not its
  /// default.
  static std::string keyBindingKey(std::string_view action);
  /// The level key of the environment the profile has selected: the current level.
  static std::string currentLevelKey();
};
