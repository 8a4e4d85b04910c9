/*
 * Defines the ad placements as fixed numbers and pairs each with its text, so that one table
 * serves to find the name of a value. Enumeration and table must change together: a member without
 * a row is shown by KestoUtils::NameOf as its bare number.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/reflect/ValueCodec.h"

/// A place in the game where an ad may be requested. The names double as the placeholder keys of the
/// mediation file, so they are spelled exactly as the file spells them.
enum class PlaceholderName : std::int32_t {
  // Lies outside the 0 to 19 range of the real placements, and is what a PlaceHolder holds until
  // one is assigned.
  NONE = -1,
  MainMenuPlay = 0,
  LvlSelectNext = 1,
  ItemSelectNext = 2,
  GamePlayComplete = 3,
  GamePlayFail = 4,
  SettingsBtn = 5,
  HomeBtn = 6,
  RetryBtn = 7,
  PauseBtn = 8,
  Location1 = 9,
  Location2 = 10,
  Location3 = 11,
  Location4 = 12,
  MainMenuRewarded = 13,
  LvlSelectionRewarded = 14,
  ItemSelectionRewarded = 15,
  LvlRetryRewarded = 16,
  RewardedLocation1 = 17,
  RewardedLocation2 = 18,
  RewardedLocation3 = 19,
};

// Lets NameOf walk the rows for this enumeration: value 17 meets the row "RewardedLocation1",
// while 20 meets none and gives "20".
template <>
struct platform::EnumNames<PlaceholderName> {
  static constexpr bool kDefined = true;
  // 20 placements plus NONE make 21. Raise the size with each new row: too many rows do not
  // compile, while too few leave rows with no name and the value 0, which is MainMenuPlay.
  static constexpr std::array<std::pair<std::string_view, PlaceholderName>, 21> kMembers{{
      {"NONE", PlaceholderName::NONE},
      {"MainMenuPlay", PlaceholderName::MainMenuPlay},
      {"LvlSelectNext", PlaceholderName::LvlSelectNext},
      {"ItemSelectNext", PlaceholderName::ItemSelectNext},
      {"GamePlayComplete", PlaceholderName::GamePlayComplete},
      {"GamePlayFail", PlaceholderName::GamePlayFail},
      {"SettingsBtn", PlaceholderName::SettingsBtn},
      {"HomeBtn", PlaceholderName::HomeBtn},
      {"RetryBtn", PlaceholderName::RetryBtn},
      {"PauseBtn", PlaceholderName::PauseBtn},
      {"Location1", PlaceholderName::Location1},
      {"Location2", PlaceholderName::Location2},
      {"Location3", PlaceholderName::Location3},
      {"Location4", PlaceholderName::Location4},
      {"MainMenuRewarded", PlaceholderName::MainMenuRewarded},
      {"LvlSelectionRewarded", PlaceholderName::LvlSelectionRewarded},
      {"ItemSelectionRewarded", PlaceholderName::ItemSelectionRewarded},
      {"LvlRetryRewarded", PlaceholderName::LvlRetryRewarded},
      {"RewardedLocation1", PlaceholderName::RewardedLocation1},
      {"RewardedLocation2", PlaceholderName::RewardedLocation2},
      {"RewardedLocation3", PlaceholderName::RewardedLocation3},
  }};
};
