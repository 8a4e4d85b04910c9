/*
 * Numbers the selectable configuration servers and pairs each with its text name; the addresses
 * themselves are in KestoConstants.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/reflect/ValueCodec.h"

/// The maker's configuration servers; one is chosen per build.
enum class DomainName : std::int32_t {
  // The holder's default. It gives an empty base URL, and in that case an override is not
  // consulted either.
  NONE = 0,
  BRELLWICK_DOT_COM = 1,
  OSTERLY_DOT_COM = 2,
  MARROWAY_DOT_COM = 3,
  TEQUALL_DOT_COM = 4,
};

template <>
struct platform::EnumNames<DomainName> {
  static constexpr bool kDefined = true;
  static constexpr std::array<std::pair<std::string_view, DomainName>, 5> kMembers{{
      {"NONE", DomainName::NONE},
      {"BRELLWICK_DOT_COM", DomainName::BRELLWICK_DOT_COM},
      {"OSTERLY_DOT_COM", DomainName::OSTERLY_DOT_COM},
      {"MARROWAY_DOT_COM", DomainName::MARROWAY_DOT_COM},
      {"TEQUALL_DOT_COM", DomainName::TEQUALL_DOT_COM},
  }};
};
