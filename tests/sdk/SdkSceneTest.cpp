/*
 * Runs the SDK demo scene on the shipped files and checks that its buttons reach the ad,
 * analytics, cross-promotion and alert services, and that the SDK objects outlive a scene change.
 * The fixture copies the shipped files to a temporary folder, adds an empty scene, and registers
 * both scenes before a test loads the demo. Button presses go through the real widgets, and their
 * effects are read from the store, the log and the engine's trace. The last test skips the scene
 * and feeds the shipped ads file straight to its parser.
 */
#include <gtest/gtest.h>

#include "platform/ads/AdSimulation.h"
#include "platform/ui/Widgets.h"
#include "sdk/SdkWorld.h"
#include "sdk/ads/AdMediationServerController.h"
#include "sdk/ads/KestoUtils.h"
#include "support/TraceLines.h"

namespace {

using platform::AdEnd;
using platform::AdSimulation;
using testing_support::SdkWorld;

/// The shipped files and an empty second scene.
std::filesystem::path shippedFilesWithAnEmptyScene(const testing_support::TempDir& folder) {
  // Works on a copy so that the added scene never lands in the shipped folder. The copy must be
  // recursive, because the scenes lie in a subfolder.
  std::filesystem::copy(SQUADFIRE_ASSETS_DIR, folder.path(), std::filesystem::copy_options::recursive);
  folder.write("scenes/Other.json", R"({"objects": []})");
  return folder.path();
}

/// The demo scene with the shipped files; no server answers, so both shipped files are applied.
class SdkSceneTest : public ::testing::Test {
 protected:
  // Members are initialised in the order of their declaration, so the folder must stay declared
  // before the world that is built from it. It is also destroyed after the world.
  SdkSceneTest() : world(shippedFilesWithAnEmptyScene(files)) {
    world.fakeHttp();
    world.engine().registerScene("SdkDemo", 0);
    world.engine().registerScene("Other", 1);
  }
  // A failed assertion here leaves only this helper, not the calling test, which goes on to its
  // own checks.
  void press(const std::string& button) {
    platform::GameObject* object = world.engine().findObject(button);
    ASSERT_NE(object, nullptr) << button;
    ASSERT_TRUE(object->getComponent<platform::Button>()->press()) << button;
  }

  testing_support::TempDir files;
  SdkWorld world;
};

TEST_F(SdkSceneTest, TheDemoPanelPaysARewardedVideoIntoTotalCoins) {
  ASSERT_EQ(world.engine().loadSceneNow("SdkDemo"), "");
  world.frames(2);
  // Without a running ads manager and enabled ads the button would have nothing to show, so the
  // test stops here.
  ASSERT_TRUE(KestoAdsManager::Instance() && KestoAdsManager::Instance()->_AllEnabled);
  world.store().SetInt("totalcoins", 50);

  press("ShowRewardedMainMenuVideoButton");
  // The simulated video stays open until the test ends it. Ending it as completed pays the reward:
  // 50 + 100 = 150 coins, both in the store and on the label.
  ASSERT_TRUE(world.engine().service<AdSimulation>().finish(AdEnd::Completed));
  EXPECT_EQ(world.store().GetInt("totalcoins"), 150);
  EXPECT_EQ(world.engine().findObject("TotalCoins")->getComponent<platform::Text>()->text,
            "Total Coins: 150");
  EXPECT_TRUE(world.logs().contains("You got 100 coins reward"));
}

TEST_F(SdkSceneTest, TheDemoPanelsOtherButtonsReachTheirServices) {
  ASSERT_EQ(world.engine().loadSceneNow("SdkDemo"), "");
  world.frames(2);
  press("FlurryEventButton");
  press("ShowCrossPromoiconsWithXButtonButton");
  press("NativePopupButton");
  press("ShowCrossPromoInterstitialButton");
  // The presses leave their marks in one shared trace, so it can be read once after all of them.
  const platform::Trace& trace = world.engine().trace();
  EXPECT_TRUE(trace.contains("analytics: FlurryEventButton"));
  EXPECT_TRUE(trace.contains("crosspromo: icons shown MainMenu"));
  EXPECT_TRUE(trace.contains("alert: This is testing message from vexa"));
  EXPECT_TRUE(trace.contains("ad: kestoads interstitial shown"))
      << "the shipped file tries the house ad first";
}

TEST_F(SdkSceneTest, TheSdkObjectsSurviveASceneLoad) {
  ASSERT_EQ(world.engine().loadSceneNow("SdkDemo"), "");
  world.frames(1);
  world.engine().loadScene("Other");
  world.frames(1);
  for (const char* name :
       {"KestoSdk", "KestoAdsManager", "KestoAnalyticsManager", "KestoSoundManager", "KestoLogsManager"})
    EXPECT_NE(world.engine().findObject(name), nullptr) << name;
  // Shows that the demo scene was really replaced; otherwise finding the SDK objects would prove
  // nothing.
  EXPECT_EQ(world.engine().findObject("DemoPanel"), nullptr);
  EXPECT_FALSE(world.engine().trace().contains("warn:")) << "nothing was torn off the prefab's root";
}

TEST(ShippedAdsDataTest, ConfiguresEveryPlacementTheGameRequests) {
  const auto text = platform::Assets(SQUADFIRE_ASSETS_DIR).readText("AdsData");
  ASSERT_TRUE(text);
  SdkWorld world;
  KestoAdsManager& ads = world.addAds();
  // Parses the text directly into the manager, so neither a server answer nor a frame is involved.
  AdMediationServerController::Instance().populateKestoAdsParamsFromFile(*text, ads);
  // Stops the test if a section was not filled, since the checks below dereference both pointers.
  ASSERT_TRUE(ads._AllEnabled && ads._TestMode && ads._kestoAdType && ads._kestoAdNetworkIDS);

  // Returns the networks of the first entry with that name, or an empty list if there is none. A
  // placement that is absent and one without networks therefore fail the same check.
  const auto waterfallOf = [&](bool rewarded, PlaceholderName name) {
    const auto& list = rewarded ? ads._kestoAdType->_kestoRewardedMediation._placeHolder
                                : ads._kestoAdType->_kestoInterstitialMediation._placeHolder;
    for (const PlaceHolder& entry : list)
      if (entry._placeholderName == name) return entry._adNetworkName;
    return std::vector<AdNetworkName>{};
  };
  using P = PlaceholderName;
  // Interstitial placements are looked up in their own list, apart from the rewarded ones below; a
  // name configured in the wrong list counts as not configured.
  for (P name : {P::SettingsBtn, P::LvlSelectNext, P::GamePlayComplete, P::GamePlayFail, P::PauseBtn,
                 P::RetryBtn, P::HomeBtn, P::MainMenuPlay, P::ItemSelectNext, P::Location1})
    EXPECT_FALSE(waterfallOf(false, name).empty()) << KestoUtils::NameOf(name);
  for (P name : {P::MainMenuRewarded, P::LvlSelectionRewarded, P::RewardedLocation1, P::RewardedLocation2,
                 P::ItemSelectionRewarded})
    EXPECT_FALSE(waterfallOf(true, name).empty()) << KestoUtils::NameOf(name);

  const KestoBannerMediation& banner = ads._kestoAdType->_kestoBannerMediation;
  EXPECT_TRUE(banner._isEnabled);
  EXPECT_EQ(banner._position, BannerPosition::Bottom);
  EXPECT_EQ(banner._adNetworkName, std::vector<AdNetworkName>{AdNetworkName::ADMOB});
  for (auto id : {ads._kestoAdNetworkIDS->_admobAppID, ads._kestoAdNetworkIDS->_admobBannerID,
                  ads._kestoAdNetworkIDS->_admobInterstitialID, ads._kestoAdNetworkIDS->_admobRewardedID,
                  ads._kestoAdNetworkIDS->_vexaAppID})
    EXPECT_FALSE(KestoAdNetworkIDS::isMissing(id));
}

}  // namespace
