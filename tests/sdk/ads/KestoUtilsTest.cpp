/*
 * Pins down the conversions between configuration texts, the SDK's enums and the AdMob values.
 * Each test runs a table of inputs through one or two converters and prints the offending input on
 * failure. The point of the tables is the fallbacks: an unknown network or placeholder gives NONE,
 * an unknown banner text gives Top or Banner, and an unknown domain gives an empty URL.
 */
#include <gtest/gtest.h>

#include <set>

#include "sdk/ads/KestoUtils.h"

namespace {

using platform::AdmobAdPosition;

TEST(KestoUtilsTest, NetworkNamesAreExactAndCaseSensitive) {
  // Vungle is a text without a network of its own here, so it ends as NONE just like the wrongly
  // cased "admob".
  const std::vector<std::pair<const char*, AdNetworkName>> cases = {
      {"Admob", AdNetworkName::ADMOB},       {"Vexa", AdNetworkName::VEXA},
      {"KestoAds", AdNetworkName::KESTOADS}, {"Applovin", AdNetworkName::APPLOVIN},
      {"Facebook", AdNetworkName::FACEBOOK}, {"IronSource", AdNetworkName::IRONSOURCE},
      {"Mopub", AdNetworkName::MOPUB},       {"Vungle", AdNetworkName::NONE},
      {"admob", AdNetworkName::NONE},        {"", AdNetworkName::NONE},
  };
  for (const auto& [text, network] : cases)
    EXPECT_EQ(KestoUtils::GetNetworkNameEnumFromString(text), network) << text;
}

TEST(KestoUtilsTest, PlaceholderKeysAreTheMemberNames) {
  // Walks the enum's own name table, so a member added there is covered without changing this
  // test.
  for (const auto& [name, member] : platform::EnumNames<PlaceholderName>::kMembers)
    EXPECT_EQ(KestoUtils::GetPlaceholderNameEnumFromString(name), member) << name;
  EXPECT_EQ(KestoUtils::GetPlaceholderNameEnumFromString("mainMenuPlay"), PlaceholderName::NONE);
  // The trailing space must not be trimmed: only the exact key matches.
  EXPECT_EQ(KestoUtils::GetPlaceholderNameEnumFromString("MainMenuPlay "), PlaceholderName::NONE);
}

TEST(KestoUtilsTest, BannerTextsFallBackToTopAndBanner) {
  // "Center" falls back to Top although BannerPosition has a Center member, because the text is
  // not among those converted.
  const std::vector<std::pair<const char*, BannerPosition>> cases = {
      {"TopCentre", BannerPosition::Top},
      {"BottomCentre", BannerPosition::Bottom},
      {"TopLeft", BannerPosition::TopLeft},
      {"TopRight", BannerPosition::TopRight},
      {"BottomLeft", BannerPosition::BottomLeft},
      {"BottomRight", BannerPosition::BottomRight},
      {"Center", BannerPosition::Top},
      {"bottomcentre", BannerPosition::Top},
  };
  for (const auto& [text, position] : cases)
    EXPECT_EQ(KestoUtils::GetBannerPositionEnumFromString(text), position) << text;
  for (const char* size : {"Leaderboard", "SmartBanner", ""})
    EXPECT_EQ(KestoUtils::GetBannerSizeEnumFromString(size), BannerSize::Banner) << size;
}

TEST(KestoUtilsTest, AdmobValuesForBannerSettings) {
  // Center and NONE both end at TopRight, a different fallback from the Top used when converting
  // texts.
  const std::vector<std::pair<BannerPosition, AdmobAdPosition>> positions = {
      {BannerPosition::Top, AdmobAdPosition::Top},
      {BannerPosition::Bottom, AdmobAdPosition::Bottom},
      {BannerPosition::TopLeft, AdmobAdPosition::TopLeft},
      {BannerPosition::BottomRight, AdmobAdPosition::BottomRight},
      {BannerPosition::Center, AdmobAdPosition::TopRight},
      {BannerPosition::NONE, AdmobAdPosition::TopRight},
  };
  for (const auto& [position, admob] : positions)
    EXPECT_EQ(KestoUtils::GetAdmobBannerPosFromKestoBannerPos(position), admob) << static_cast<int>(position);
  EXPECT_EQ(KestoUtils::GetAdmobBannerSizeFromKestoBannerSize(BannerSize::Leaderboard),
            platform::AdmobAdSize::Leaderboard);
  // NONE has no AdMob size, so the result is empty instead of a default size.
  EXPECT_FALSE(KestoUtils::GetAdmobBannerSizeFromKestoBannerSize(BannerSize::NONE));
  EXPECT_FALSE(KestoUtils::GetAdmobBannerSizeFromKestoBannerSize(static_cast<BannerSize>(0)));
}

TEST(KestoUtilsTest, EveryDomainHasItsOwnHttpsServer) {
  std::set<std::string> servers;
  for (DomainName domain : {DomainName::BRELLWICK_DOT_COM, DomainName::OSTERLY_DOT_COM,
                            DomainName::MARROWAY_DOT_COM, DomainName::TEQUALL_DOT_COM}) {
    const std::string url = KestoUtils::GetDomainStringFromEnum(domain);
    EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
    EXPECT_EQ(url.back(), '/') << url;
    servers.insert(url);
  }
  // The set drops duplicates, so four entries prove that no two domains share a server.
  EXPECT_EQ(servers.size(), 4u);
  EXPECT_EQ(KestoUtils::GetDomainStringFromEnum(DomainName::NONE), "");
  EXPECT_EQ(KestoUtils::GetDomainStringFromEnum(static_cast<DomainName>(9)), "");
}

}  // namespace
