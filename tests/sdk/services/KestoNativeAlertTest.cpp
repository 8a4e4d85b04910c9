/*
 * Checks the native alert and rate-us helpers through the lines they leave in the engine's trace,
 * without a device.
 */
#include <gtest/gtest.h>

#include "sdk/SdkWorld.h"
#include "sdk/services/KestoNativeAlert.h"
#include "sdk/services/KestoNativeAlertAndroid.h"
#include "sdk/services/KestoNativePopup_Example.h"
#include "sdk/services/KestoNativeRateUs.h"
#include "support/TraceLines.h"

namespace {

using testing_support::SdkWorld;
using testing_support::traceLines;

TEST(KestoNativeAlertTest, EachAlertGoesThroughANewPluginObject) {
  SdkWorld world;
  KestoNativeAlert::showAlertBox("first");
  // Kept as a copy, because the static kestoPopup holds only the latest plugin object and the next
  // alert replaces it.
  const platform::JavaObject firstPopup = KestoNativeAlertAndroid::kestoPopup;
  world.add<KestoNativePopup_Example>("Example").showPopup();

  EXPECT_EQ(traceLines(world.engine().trace(), "alert"),
            (std::vector<std::string>{"alert: first", "alert: This is testing message from vexa"}));
  EXPECT_FALSE(firstPopup.isNull());
  // Unequal handles show that the second alert created its own object instead of reusing the
  // first.
  EXPECT_FALSE(KestoNativeAlertAndroid::kestoPopup == firstPopup);
  EXPECT_EQ(KestoNativeAlertAndroid::kestoPopup.className(),
            "com.kesto.tarnel.kestonativepopup.KestoNativePopup");
}

TEST(KestoNativeAlertTest, RateUsOpensTheStorePageOfThisGame) {
  SdkWorld world;
  // The address must end in this game's package name.
  KestoNativeRateUs::openNativeRateUs();
  EXPECT_EQ(traceLines(world.engine().trace(), "url"),
            std::vector<std::string>{"url: market://details?id=com.kesto.squadfire"});
}

}  // namespace
