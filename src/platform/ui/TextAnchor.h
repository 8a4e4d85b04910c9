#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/reflect/ValueCodec.h"

namespace platform {

/// Where a label's lines sit in its rectangle: a row (upper, middle, lower) and a column (left, centre,
/// right).
enum class TextAnchor : std::int32_t {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8,
};

/// The share of the spare width left of the text: 0 left, 0.5 centred, 1 right.
constexpr float columnShare(TextAnchor anchor) {
  return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f;
}

/// The share of the spare height above the text: 0 upper, 0.5 middle, 1 lower.
constexpr float rowShare(TextAnchor anchor) {
  return static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f;
}

}  // namespace platform

template <>
struct platform::EnumNames<platform::TextAnchor> {
  static constexpr bool kDefined = true;
  static constexpr std::array<std::pair<std::string_view, platform::TextAnchor>, 9> kMembers{{
      {"UpperLeft", platform::TextAnchor::UpperLeft},
      {"UpperCenter", platform::TextAnchor::UpperCenter},
      {"UpperRight", platform::TextAnchor::UpperRight},
      {"MiddleLeft", platform::TextAnchor::MiddleLeft},
      {"MiddleCenter", platform::TextAnchor::MiddleCenter},
      {"MiddleRight", platform::TextAnchor::MiddleRight},
      {"LowerLeft", platform::TextAnchor::LowerLeft},
      {"LowerCenter", platform::TextAnchor::LowerCenter},
      {"LowerRight", platform::TextAnchor::LowerRight},
  }};
};
