#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/reflect/ValueCodec.h"

/// The ad networks a waterfall may name. Only ADMOB, VEXA and the house interstitial KESTOADS have a
/// driver; the others are recognised so that a file naming them is still read.
enum class AdNetworkName : std::int32_t {
  NONE = -1,
  ADMOB = 0,
  VEXA = 1,
  KESTOADS = 2,
  APPLOVIN = 3,
  FACEBOOK = 4,
  IRONSOURCE = 5,
  VUNGLE = 6,
  MOPUB = 7,
};

template <>
struct platform::EnumNames<AdNetworkName> {
  static constexpr bool kDefined = true;
  static constexpr std::array<std::pair<std::string_view, AdNetworkName>, 9> kMembers{{
      {"NONE", AdNetworkName::NONE},
      {"ADMOB", AdNetworkName::ADMOB},
      {"VEXA", AdNetworkName::VEXA},
      {"KESTOADS", AdNetworkName::KESTOADS},
      {"APPLOVIN", AdNetworkName::APPLOVIN},
      {"FACEBOOK", AdNetworkName::FACEBOOK},
      {"IRONSOURCE", AdNetworkName::IRONSOURCE},
      {"VUNGLE", AdNetworkName::VUNGLE},
      {"MOPUB", AdNetworkName::MOPUB},
  }};
};
