/*
 * Numbers the banner formats and pairs each with its text name for the reflection layer.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/reflect/ValueCodec.h"

/// The banner's size. There is no value 0.
enum class BannerSize : std::int32_t {
  NONE = -1,
  // Real sizes start at 1, so a zeroed integer cast to this type matches no member and KestoUtils
  // finds no AdMob size for it.
  Banner = 1,
  MediumRectangle = 2,
  IABBanner = 3,
  Leaderboard = 4,
  SmartBanner = 5,
};

template <>
struct platform::EnumNames<BannerSize> {
  static constexpr bool kDefined = true;
  static constexpr std::array<std::pair<std::string_view, BannerSize>, 6> kMembers{{
      {"NONE", BannerSize::NONE},
      {"Banner", BannerSize::Banner},
      {"MediumRectangle", BannerSize::MediumRectangle},
      {"IABBanner", BannerSize::IABBanner},
      {"Leaderboard", BannerSize::Leaderboard},
      {"SmartBanner", BannerSize::SmartBanner},
  }};
};
