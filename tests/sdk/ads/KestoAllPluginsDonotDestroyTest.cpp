/*
 * Checks which base URL the ads and analytics downloads start from, and that the object holding
 * the domain choice moves to the persistent scene. Each parameterised case builds a world with a
 * holder for a domain and a setting, starts both managers, runs one frame and reads the URLs
 * recorded by the fake HTTP client. A launch option wins over the setting, and the setting over
 * the domain's own server; a rejected override falls back to the domain.
 */
#include <gtest/gtest.h>

#include "platform/core/LaunchOptions.h"
#include "sdk/SdkWorld.h"

namespace {

using testing_support::SdkWorld;

struct OverrideCase {
  // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  DomainName domain;
  const char* setting;
  const char* option;  ///< nullptr: not given at launch
  // Empty text means that no download may be made at all.
  const char* expectedBase;
  bool rejected;
};

class ConfigServerOverrideTest : public ::testing::TestWithParam<OverrideCase> {};

TEST_P(ConfigServerOverrideTest, ChoosesTheBaseUrlOfBothDownloads) {
  const OverrideCase& test = GetParam();
  SdkWorld world;
  auto& http = world.fakeHttp();
  if (test.option)
    world.engine().launchOptions().set(KestoAllPluginsDonotDestroy::kConfigServerOption, test.option);
  world.addHolder(test.domain, test.setting);
  world.addAds();
  world.addAnalytics();
  world.frames(1);

  // With no domain chosen, even a well-formed override such as the one in NoDomainNoDownload must
  // not cause a request.
  if (!*test.expectedBase) {
    EXPECT_TRUE(http.urls.empty());
  } else {
    // Stops the test here on a wrong count, because the checks below index both entries. Ads come
    // first, as they were added first.
    ASSERT_EQ(http.urls.size(), 2u);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means
    // "begins with". The random number after the prefix is left open.
    EXPECT_EQ(http.urls[0].rfind(
                  std::string(test.expectedBase) + "AdsMediation/com.kesto.squadfire.json?random=", 0),
              0u)
        << http.urls[0];
    EXPECT_EQ(http.urls[1].rfind(
                  std::string(test.expectedBase) + "KestoAnalytics/com.kesto.squadfire.json?random=", 0),
              0u)
        << http.urls[1];
  }
  // Compared for equality, so accepted overrides also prove that the warning was not written.
  EXPECT_EQ(world.logged("ignored: it must be an http(s) URL ending in \"/\""), test.rejected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigServerOverrideTest,
    ::testing::Values(OverrideCase{"DomainOnly", DomainName::OSTERLY_DOT_COM, "", nullptr,
                                   "https://config.osterly.example/", false},
                      OverrideCase{"Setting", DomainName::OSTERLY_DOT_COM, "http://127.0.0.1:9/", nullptr,
                                   "http://127.0.0.1:9/", false},
                      OverrideCase{"OptionWins", DomainName::OSTERLY_DOT_COM, "http://127.0.0.1:9/",
                                   "https://mine.example/cfg/", "https://mine.example/cfg/", false},
                      OverrideCase{"NoTrailingSlash", DomainName::TEQUALL_DOT_COM, "http://127.0.0.1:9",
                                   nullptr, "https://config.tequall.example/", true},
                      OverrideCase{"NotHttp", DomainName::TEQUALL_DOT_COM, "", "ftp://files.example/",
                                   "https://config.tequall.example/", true},
                      OverrideCase{"NoDomainNoDownload", DomainName::NONE, "http://127.0.0.1:9/", nullptr, "",
                                   false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(KestoAllPluginsDonotDestroyTest, KeepsTheWholeSdkTreeAcrossSceneLoads) {
  SdkWorld world;
  platform::GameObject& root = world.engine().activeScene().createObject("KestoSdk");
  root.addComponent<KestoAllPluginsDonotDestroy>();
  platform::GameObject& child = world.engine().activeScene().createObject("Sound", &root);

  ASSERT_NE(KestoAllPluginsDonotDestroy::instance(), nullptr);
  EXPECT_EQ(&root.scene(), &world.engine().persistentScene());
  EXPECT_EQ(child.parent(), &root) << "the child stays under its root";
  // The component was added without setting a domain, so the selection must read as NONE even
  // though an instance exists.
  EXPECT_EQ(KestoAllPluginsDonotDestroy::selectedDomain(), DomainName::NONE);
}

TEST(KestoAllPluginsDonotDestroyTest, WithoutAHolderTheDomainIsNone) {
  SdkWorld world;
  EXPECT_EQ(KestoAllPluginsDonotDestroy::instance(), nullptr);
  EXPECT_EQ(KestoAllPluginsDonotDestroy::selectedDomain(), DomainName::NONE);
  EXPECT_EQ(KestoAllPluginsDonotDestroy::serverBaseURL(), "");
}

}  // namespace
