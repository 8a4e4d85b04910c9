/*
 * Numbers the screen spots a banner can take and lists each with its text name for the reflection
 * layer.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/reflect/ValueCodec.h"

/// Where the banner sits on screen.
enum class BannerPosition : std::int32_t {
  NONE = -1,
  // Top to BottomRight, 0 to 5, are cast straight to AdMob's position enum in KestoUtils, so
  // renumbering them would move AdMob banners.
  Top = 0,
  Bottom = 1,
  TopLeft = 2,
  TopRight = 3,
  BottomLeft = 4,
  BottomRight = 5,
  Center = 6,
};

template <>
struct platform::EnumNames<BannerPosition> {
  static constexpr bool kDefined = true;
  static constexpr std::array<std::pair<std::string_view, BannerPosition>, 8> kMembers{{
      {"NONE", BannerPosition::NONE},
      {"Top", BannerPosition::Top},
      {"Bottom", BannerPosition::Bottom},
      {"TopLeft", BannerPosition::TopLeft},
      {"TopRight", BannerPosition::TopRight},
      {"BottomLeft", BannerPosition::BottomLeft},
      {"BottomRight", BannerPosition::BottomRight},
      {"Center", BannerPosition::Center},
  }};
};
