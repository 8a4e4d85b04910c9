/*
 * Checks the profile facade against a fresh memory-only store: defaults, repair of an empty name,
 * saturating counters, refusal of non-finite floats and calls by operation name. Tests write
 * through the facade and read the store directly, or the reverse, so both sides are seen to use
 * the same keys. Adding stock also updates class-level totals and raises a shared flag, which
 * displays poll and clear.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/log/DebugLog.h"
#include "platform/scene/Scene.h"
#include "profile/FreshProfile.h"
#include "profile/GameConfiguration.h"

namespace {

using platform::Value;

/// A stock display as the shops and the player glue poll it: re-reads the grenade stock when signalled.
class GrenadeDisplay : public platform::Component {
  SF_COMPONENT(GrenadeDisplay)

 public:
  // No stock was read yet; -1 cannot be mistaken for the default of 0.
  int shown = -1;
  static void reflect(platform::TypeBuilder<GrenadeDisplay>&) {}
  void update() override {
    if (!GameConfiguration::isGrenadeMediBuy) return;
    shown = GameConfiguration::GetIntegerKeyValue(GameConfiguration::KEY_GRENADE, 0);
    // The flag is shared by all pollers, so clearing it here hides the change from any display
    // updated later.
    GameConfiguration::isGrenadeMediBuy = false;
  }
};

class GameConfigurationTest : public ::testing::Test {
 protected:
  // Declared before the reference below, which binds to its store. A new one is made for each
  // test, so the static totals and the flag do not leak from one test to the next.
  testing_support::FreshProfile profile;
  platform::PreferenceStore& store = profile.store;
};

TEST_F(GameConfigurationTest, NewProfileReadsTheDefaultsWithoutWritingAnything) {
  EXPECT_EQ(GameConfiguration::getTotalCash(), 0);
  EXPECT_EQ(GameConfiguration::GetAutoFirePref(), 1);
  EXPECT_EQ(GameConfiguration::GetPlayerName(), "User123");
  EXPECT_EQ(GameConfiguration::GetStringKeyValue("Nickname"), " ") << "one space, not the empty text";
  EXPECT_EQ(GameConfiguration::GetFloatKeyValue("touchsmooths"), 0.0f);
  // Nothing is stored under this key, so the caller's own default comes back.
  EXPECT_EQ(GameConfiguration::GetIntegerKeyValue("TeamMember", 7), 7);
  EXPECT_EQ(GameConfiguration::GetKills(), 0);
  EXPECT_EQ(GameConfiguration::GetHeadshots(), 0);
  EXPECT_FALSE(store.HasKey("PlayerName"));
  // Reading a default must not store it, or a mere look at the profile would leave something to
  // save.
  EXPECT_FALSE(store.hasUnsavedChanges());
}

TEST_F(GameConfigurationTest, StoredEmptyNameIsRepairedOnRead) {
  GameConfiguration::SetPlayerName("");
  EXPECT_EQ(GameConfiguration::GetPlayerName(), "User123");
  // The read itself wrote the default back over the empty name.
  EXPECT_EQ(store.GetString("PlayerName"), "User123");

  GameConfiguration::SetPlayerName("Viper");
  EXPECT_EQ(GameConfiguration::GetPlayerName(), "Viper");
}

TEST_F(GameConfigurationTest, KillsAndHeadshotsAccumulate) {
  // Despite their names, these setters add to the stored value: three calls with 1 make 3.
  for (int kill = 0; kill < 3; ++kill) GameConfiguration::SetKills(1);
  GameConfiguration::SetHeadshots(2);
  EXPECT_EQ(store.GetInt("Kills"), 3);
  EXPECT_EQ(store.GetInt("Headshots"), 2);
}

TEST_F(GameConfigurationTest, CountersStopAtTheLargestIntegerInsteadOfWrapping) {
  store.SetInt("Kills", std::numeric_limits<int>::max());
  GameConfiguration::SetKills(1);
  EXPECT_EQ(GameConfiguration::GetKills(), std::numeric_limits<int>::max());

  // Grenades saturate at the lower limit too, so a negative total is not raised to zero.
  store.SetInt("TotalGernades", std::numeric_limits<int>::min());
  GameConfiguration::setGrenade(-1);
  EXPECT_EQ(store.GetInt("TotalGernades"), std::numeric_limits<int>::min());
}

TEST_F(GameConfigurationTest, AStoredFloatIsFiniteANonFiniteOneIsRefusedWithAWarning) {
  GameConfiguration::SetFloatKeyValue("Sensitivity", 0.5f);
  // Starts capturing after the valid write, so the three lines counted below come from the three
  // refused values.
  platform::CapturingLogSink log;
  for (const float wild : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                           std::numeric_limits<float>::quiet_NaN()})
    GameConfiguration::SetFloatKeyValue("Sensitivity", wild);
  EXPECT_EQ(GameConfiguration::GetFloatKeyValue("Sensitivity"), 0.5f) << "the value before stays";
  ASSERT_EQ(log.lines().size(), 3u);
  EXPECT_EQ(log.lines()[0].level, platform::LogLevel::Warning);
  EXPECT_EQ(log.lines()[0].message,
            "GameConfiguration: Sensitivity keeps its value; inf is not a finite float");
}

TEST_F(GameConfigurationTest, AddingStockStoresTheTotalAndRaisesTheSignal) {
  struct Case {
    const char* key;
    void (*add)(int);
    // A reference, so that it shows the total as it is after the add and not a copy from when the
    // table was built.
    const int& total;
  };
  const Case cases[] = {{"TotalGernades", &GameConfiguration::setGrenade, GameConfiguration::totalGernade},
                        {"TotalMedicKits", &GameConfiguration::setMediKit, GameConfiguration::totalMedic}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // The previous case left the flag raised, which would let this one pass without raising it.
    GameConfiguration::isGrenadeMediBuy = false;
    // Written straight to the store, past the class-level total. The add must therefore start from
    // the stored 2 to reach 7 in both places.
    store.SetInt(c.key, 2);
    c.add(5);
    EXPECT_EQ(store.GetInt(c.key), 7);
    EXPECT_EQ(c.total, 7);
    EXPECT_TRUE(GameConfiguration::isGrenadeMediBuy);
  }
}

TEST_F(GameConfigurationTest, FirstPollerOfTheFrameShowsTheNewStockAndClearsTheSignal) {
  platform::Engine engine;
  auto* first = engine.activeScene().createObject("first").addComponent<GrenadeDisplay>();
  auto* second = engine.activeScene().createObject("second").addComponent<GrenadeDisplay>();
  store.SetInt("TotalGernades", 2);
  GameConfiguration::setGrenade(5);

  // One frame updates both displays in turn: the first reads 2 + 5 = 7 and lowers the flag, so the
  // second returns early and keeps its -1.
  engine.runFrame();
  EXPECT_EQ(first->shown, 7);
  EXPECT_EQ(second->shown, -1) << "the first poller cleared the signal before the second looked";
  EXPECT_FALSE(GameConfiguration::isGrenadeMediBuy);
}

TEST_F(GameConfigurationTest, OperationsAreCallableByNameWithoutAnInstance) {
  const platform::TypeInfo& type = platform::typeInfoOf<GameConfiguration>();
  const auto call = [&](const char* name, const std::vector<std::string>& words) {
    const platform::OperationInfo* operation = type.operation(name);
    std::vector<Value> arguments;
    EXPECT_NE(operation, nullptr) << name;
    // A fatal gtest assertion cannot be used in a lambda that returns a value, so a missing
    // operation is left by hand before the pointer is used.
    if (!operation) return Value();
    // Turns the words into values of the operation's parameter types; an empty result means that
    // every word was converted.
    EXPECT_EQ(platform::convertWords(words, *operation, arguments), "") << name;
    // The operations are static, so no object is passed.
    return operation->call(nullptr, arguments);
  };

  call("SetKills", {"1"});
  call("SetKills", {"1"});
  call("SetStringKeyValue", {"InfiniteMode", "Yes"});
  EXPECT_EQ(store.GetInt("Kills"), 2);
  EXPECT_EQ(store.GetString("InfiniteMode"), "Yes");
  EXPECT_EQ(call("GetPlayerName", {}).asText(), "User123");
  // Cash was never stored in this profile, so the word "40", converted to an int, comes back as
  // the default.
  EXPECT_EQ(call("GetIntegerKeyValue", {"Cash", "40"}).asInt(), 40);
}

}  // namespace
