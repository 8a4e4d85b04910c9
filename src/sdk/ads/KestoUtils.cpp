/*
 * Translates texts of the mediation file into the SDK's enums, and those enums into AdMob values,
 * Vexa values and server addresses. Nothing is kept between calls except a name table built on
 * first use. Unknown input gives a fallback instead of an error, and the fallbacks differ: NONE
 * for network and placement names, Top for a position text, TopRight for a position that a network
 * lacks.
 */
#include "sdk/ads/KestoUtils.h"

#include <array>
#include <unordered_map>
#include <utility>

#include "sdk/ads/KestoConstants.h"

namespace {

// Scans in table order and compares exactly, so case matters: "Admob" is found, while "admob"
// gives the fallback.
template <class E, std::size_t N>
E lookup(const std::array<std::pair<std::string_view, E>, N>& table, std::string_view text, E fallback) {
  for (const auto& [name, value] : table)
    if (name == text) return value;
  return fallback;
}

constexpr std::array<std::pair<std::string_view, AdNetworkName>, 7> kNetworkTexts{{
    {KestoConstants::KEY_Admob, AdNetworkName::ADMOB},
    {KestoConstants::KEY_Vexa, AdNetworkName::VEXA},
    {KestoConstants::KEY_KestoAds, AdNetworkName::KESTOADS},
    {KestoConstants::KEY_Applovin, AdNetworkName::APPLOVIN},
    {KestoConstants::KEY_Facebook, AdNetworkName::FACEBOOK},
    {KestoConstants::KEY_IronSource, AdNetworkName::IRONSOURCE},
    {KestoConstants::KEY_Mopub, AdNetworkName::MOPUB},
}};

// The file's spellings differ from the enum's names: "TopCentre" stands for Top and "BottomCentre"
// for Bottom. Center has no text here, so "Center" in a file ends as Top through the fallback.
constexpr std::array<std::pair<std::string_view, BannerPosition>, 6> kPositionTexts{{
    {KestoConstants::KEY_TopCentre, BannerPosition::Top},
    {KestoConstants::KEY_BottomCentre, BannerPosition::Bottom},
    {KestoConstants::KEY_TopLeft, BannerPosition::TopLeft},
    {KestoConstants::KEY_TopRight, BannerPosition::TopRight},
    {KestoConstants::KEY_BottomLeft, BannerPosition::BottomLeft},
    {KestoConstants::KEY_BottomRight, BannerPosition::BottomRight},
}};

}  // namespace

AdNetworkName KestoUtils::GetNetworkNameEnumFromString(std::string_view name) {
  return lookup(kNetworkTexts, name, AdNetworkName::NONE);
}

PlaceholderName KestoUtils::GetPlaceholderNameEnumFromString(std::string_view name) {
  // Hashed: a file may hold many thousands of names. "NONE" itself maps to NONE, so the member table
  // serves as it is.
  static const std::unordered_map<std::string_view, PlaceholderName> kByName(
      platform::EnumNames<PlaceholderName>::kMembers.begin(),
      platform::EnumNames<PlaceholderName>::kMembers.end());
  // Keys are views into the static member table, so neither building the map nor searching it
  // copies any text.
  const auto found = kByName.find(name);
  return found == kByName.end() ? PlaceholderName::NONE : found->second;
}

BannerPosition KestoUtils::GetBannerPositionEnumFromString(std::string_view position) {
  // An unknown or empty text becomes Top, so a position read from text is never NONE.
  return lookup(kPositionTexts, position, BannerPosition::Top);
}

BannerSize KestoUtils::GetBannerSizeEnumFromString(std::string_view /*size*/) {
  return BannerSize::Banner;
}

std::optional<platform::AdmobAdSize> KestoUtils::GetAdmobBannerSizeFromKestoBannerSize(BannerSize size) {
  using platform::AdmobAdSize;
  switch (size) {
    case BannerSize::Banner: return AdmobAdSize::Banner;
    case BannerSize::MediumRectangle: return AdmobAdSize::MediumRectangle;
    case BannerSize::IABBanner: return AdmobAdSize::IABBanner;
    case BannerSize::Leaderboard: return AdmobAdSize::Leaderboard;
    case BannerSize::SmartBanner: return AdmobAdSize::SmartBanner;
    // NONE and numbers without a member have no AdMob size; the caller must check for the empty
    // result.
    default: return std::nullopt;
  }
}

platform::AdmobAdPosition KestoUtils::GetAdmobBannerPosFromKestoBannerPos(BannerPosition position) {
  const int value = static_cast<int>(position);
  // The first six positions share their numbers with AdMob's.
  if (value >= 0 && value <= 5) return static_cast<platform::AdmobAdPosition>(value);
  // NONE (-1) and Center (6) fall outside the range and land here, while BottomLeft (4), for
  // example, was passed on as 4.
  return platform::AdmobAdPosition::TopRight;
}

platform::VexaBannerPosition KestoUtils::GetVexaBannerPosFromKestoBannerPos(BannerPosition position) {
  using platform::VexaBannerPosition;
  // Matched member by member, so unlike the AdMob mapping this one does not depend on the enum's
  // numbers.
  switch (position) {
    case BannerPosition::Top: return VexaBannerPosition::TopCenter;
    case BannerPosition::Bottom: return VexaBannerPosition::BottomCenter;
    case BannerPosition::TopLeft: return VexaBannerPosition::TopLeft;
    case BannerPosition::TopRight: return VexaBannerPosition::TopRight;
    case BannerPosition::BottomLeft: return VexaBannerPosition::BottomLeft;
    case BannerPosition::BottomRight: return VexaBannerPosition::BottomRight;
    // Reached by NONE and Center. It is the same corner as in the AdMob mapping, so both networks
    // place such a banner alike.
    default: return VexaBannerPosition::TopRight;
  }
}

std::string KestoUtils::GetDomainStringFromEnum(DomainName domain) {
  switch (domain) {
    case DomainName::BRELLWICK_DOT_COM: return KestoConstants::KEY_BRELLWICK_DOT_COM;
    case DomainName::OSTERLY_DOT_COM: return KestoConstants::KEY_OSTERLY_DOT_COM;
    case DomainName::MARROWAY_DOT_COM: return KestoConstants::KEY_MARROWAY_DOT_COM;
    case DomainName::TEQUALL_DOT_COM: return KestoConstants::KEY_TEQUALL_DOT_COM;
    // NONE has no server. The empty text makes serverBaseURL() return before it looks at an
    // override.
    default: return {};
  }
}
