#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "platform/reflect/ValueCodec.h"

/// The game's screens a cross-promotion call is made for.
enum class ScreeName { MainMenu = 0, Loading = 1, GamePlay = 2, ItemSelection = 3 };

/// "MainMenu", "Loading", "GamePlay", "ItemSelection"; "Unknown" for other values.
std::string_view screeNameText(ScreeName screen);

template <>
struct platform::EnumNames<ScreeName> {
  static constexpr bool kDefined = true;
  static constexpr std::array<std::pair<std::string_view, ScreeName>, 4> kMembers{{
      {"MainMenu", ScreeName::MainMenu},
      {"Loading", ScreeName::Loading},
      {"GamePlay", ScreeName::GamePlay},
      {"ItemSelection", ScreeName::ItemSelection},
  }};
};
