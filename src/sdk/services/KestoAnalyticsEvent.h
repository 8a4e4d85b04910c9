#pragma once

#include <string>

/// The SDK's fixed analytics vocabulary; see kestoAnalyticsEventText for the text each member sends.
enum class KestoAnalyticsEvent {
  DomainName,
  VersionNo,
  GameLaunch,
  PlayBtn,
  SettingsBtn,
  RateUsBtn,
  RateUsInGame,
  RateUsYes,
  RateUsNo,
  MoreGamesBtn,
  ExitBtn,
  HelpBtn,
  ShopOpen,
  WatchVideoUnlockLvl,
  WatchVideoEarnCoins,
  PlayerPurchased,
  PlayerSelect,
  VehiclePurchased,
  VehicleSelect,
  WeaponPurchased,
  WeaponSelect,
  ToolPurchased,
  ToolSelect,
  ItemPurchased,
  ItemSelect,
  LevelPlay,
  LevelFailed,
  LevelComplete,
  GameModeSelected,
  OnApplicationPause,
  OnApplicationResume,
  OnApplicationQuit,
};

/// The event text of a member; numbered members carry the absolute value of `number`
/// ("weapon-3-selected"). Values outside the vocabulary give "unrecognized".
std::string kestoAnalyticsEventText(KestoAnalyticsEvent event, int number);
