#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/ads/AdmobBannerView.h"
#include "platform/ads/VexaAds.h"
#include "sdk/ads/AdNetworkName.h"
#include "sdk/ads/BannerPosition.h"
#include "sdk/ads/BannerSize.h"
#include "sdk/ads/DomainName.h"
#include "sdk/ads/PlaceholderName.h"

/// Conversions between the mediation file's texts, the SDK's enumerations and the networks' own
/// values. Text comparisons are exact and case-sensitive; unknown texts give the documented default.
class KestoUtils {
 public:
  /// "Admob", "Vexa", "KestoAds", ...; NONE for anything else.
  static AdNetworkName GetNetworkNameEnumFromString(std::string_view name);
  /// A member name other than NONE ("MainMenuPlay" ... "RewardedLocation3"); NONE for anything else.
  static PlaceholderName GetPlaceholderNameEnumFromString(std::string_view name);
  /// "TopCentre", "BottomCentre", "TopLeft", ...; Top for anything else.
  static BannerPosition GetBannerPositionEnumFromString(std::string_view position);
  /// Always Banner: the game shows one banner size whatever the file says.
  static BannerSize GetBannerSizeEnumFromString(std::string_view size);

  /// The AdMob size of the same name; none for NONE and unknown values.
  static std::optional<platform::AdmobAdSize> GetAdmobBannerSizeFromKestoBannerSize(BannerSize size);
  /// The AdMob position of the same name; TopRight for Center, NONE and unknown values.
  static platform::AdmobAdPosition GetAdmobBannerPosFromKestoBannerPos(BannerPosition position);
  /// The Vexa Ads position for the banner; TopRight for Center, NONE and unknown values.
  static platform::VexaBannerPosition GetVexaBannerPosFromKestoBannerPos(BannerPosition position);
  /// The server's base URL (https, ending in "/"); empty for NONE and unknown values.
  static std::string GetDomainStringFromEnum(DomainName domain);

  /// The member's name as logs show it ("LvlSelectNext", "ADMOB"); the number for unknown values.
  template <class E>
  static std::string NameOf(E value) {
    for (const auto& [name, member] : platform::EnumNames<E>::kMembers)
      if (member == value) return std::string(name);
    return std::to_string(static_cast<int>(value));
  }
};
