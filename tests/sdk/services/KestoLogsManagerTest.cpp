/*
 * Checks when a call to KestoLogsManager produces a line in the engine's log. Each test builds a
 * different mix of logs manager and ads manager, calls send(), and counts or compares the captured
 * lines. Output needs both managers and the ads manager's _KestoLogs switch.
 */
#include <gtest/gtest.h>

#include "sdk/SdkWorld.h"

namespace {

using platform::LogLevel;
using testing_support::SdkWorld;

class KestoLogsManagerTest : public ::testing::Test {
 protected:
  // Sends one line per level, so two captured lines mean everything was written.
  void send() {
    KestoLogsManager::Info("Sender", "hello");
    KestoLogsManager::Error("Sender", "broken");
  }

  SdkWorld world;
};

TEST_F(KestoLogsManagerTest, WritesFormattedLinesAtTheirLevelWhileTheSwitchIsOn) {
  world.addAds();
  send();
  ASSERT_EQ(world.logs().lines().size(), 2u);
  EXPECT_EQ(world.logs().lines()[0].message, "KestoLogsManager: Sender: hello");
  EXPECT_EQ(world.logs().lines()[0].level, LogLevel::Info);
  EXPECT_EQ(world.logs().lines()[1].message, "KestoLogsManager: Sender: broken");
  EXPECT_EQ(world.logs().lines()[1].level, LogLevel::Error);
}

TEST_F(KestoLogsManagerTest, TheSwitchIsReadAtEachCall) {
  KestoAdsManager& ads = world.addAds();
  ads._KestoLogs = false;
  // These two lines are lost for good: after the switch goes on, the total is 2 and not 4.
  send();
  EXPECT_TRUE(world.logs().lines().empty()) << "errors are switched off too";
  ads._KestoLogs = true;
  send();
  EXPECT_EQ(world.logs().lines().size(), 2u) << "nothing was buffered";
}

TEST_F(KestoLogsManagerTest, WithoutAnAdsManagerTheSwitchCannotBeReadAndNothingIsWritten) {
  world.add<KestoLogsManager>("Logs");
  send();
  EXPECT_TRUE(world.logs().lines().empty());
}

TEST_F(KestoLogsManagerTest, WithoutALogsManagerNothingIsWritten) {
  // The ads manager alone is not enough, even though the switch can be read from it.
  world.add<KestoAdsManager>("Ads");
  send();
  EXPECT_TRUE(world.logs().lines().empty());
}

TEST_F(KestoLogsManagerTest, AnAdsManagerFoundBeforeItRecordedItselfHasItsLogsSwitchedOn) {
  world.add<KestoLogsManager>("Logs");
  platform::GameObject& object = world.engine().activeScene().createObject("Ads");
  object.setActive(false);  // not created yet as far as its hooks know
  auto* ads = object.addComponent<KestoAdsManager>();
  // Set to false on purpose: the lookup made while logging must turn it to true, and both lines
  // then appear.
  ads->_KestoLogs = false;
  send();
  EXPECT_TRUE(ads->_KestoLogs);
  EXPECT_EQ(world.logs().lines().size(), 2u);
  EXPECT_EQ(KestoAdsManager::Instance(), ads);
}

TEST_F(KestoLogsManagerTest, TheFoundLogsManagerSurvivesSceneLoads) {
  KestoLogsManager& logs = world.add<KestoLogsManager>("Logs");
  // The lookup comes first, because it is what moves the object to the persistent scene checked
  // next.
  EXPECT_EQ(KestoLogsManager::instance(), &logs);
  EXPECT_EQ(&logs.gameObject().scene(), &world.engine().persistentScene());
}

}  // namespace
