/*
 * Follows the rocket launcher from a touch on "Fire" to the missile in flight, and through being
 * put away in the middle of a shot. The fixture writes the profile in its constructor and starts
 * the level in SetUp, with the launcher already in hand. Tests queue touches, run frames and then
 * look at the ammunition, the locked buttons and the MissileFlight objects in the scene.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <vector>

#include "gameplay/ChapterGame.h"
#include "gameplay/player/MissileFlight.h"
#include "gameplay/player/RocketLauncher.h"
#include "platform/kit/KitPlayer.h"
#include "platform/kit/ShooterKit.h"
#include "platform/touch/TouchControls.h"

namespace {

/// A level past its cut scene with the rocket launcher in hand, nobody fighting back.
class RocketLauncherTest : public ::testing::Test {
 protected:
  // The preference is a parameter because it must be in the profile before SetUp starts the level;
  // derived fixtures pass their own value.
  explicit RocketLauncherTest(int autoFire = 1) : game(1, 2) {
    game.profile.store.SetInt("BAZOOKA", 1);
    game.profile.store.SetInt("Selected_Gun", 17);
    game.profile.store.SetInt("AutoFire", autoFire);
  }
  // AI off and god mode keep the player alive and undisturbed through the long runs. The extra
  // frame lets the launcher react before it is looked up. A failed ASSERT here keeps the test body
  // from running with a null launcher.
  void SetUp() override {
    game.play();
    kit().setAiEnabled(false);
    kit().setGodMode(true);
    game.engine.runFrame();
    launcher = game.engine.findFirst<RocketLauncher>();
    ASSERT_NE(launcher, nullptr);
    ASSERT_TRUE(launcher->rocketLauncherWeaponBehaviour);
  }
  platform::kit::ShooterKit& kit() { return game.engine.service<platform::kit::ShooterKit>(); }
  platform::TouchControls& touch() { return game.engine.service<platform::TouchControls>(); }
  platform::kit::KitWeapon& weapon() { return *launcher->rocketLauncherWeaponBehaviour; }
  // Counts magazine and reserve together, so a reload does not look like a shot: from 1 + 6 a shot
  // leaves 0 + 6, and the reload makes it 1 + 5, still 6.
  int rounds() { return weapon().bulletsLeft + weapon().ammo; }
  std::size_t missiles() { return game.engine.findAll<MissileFlight>().size(); }
  /// A tap of "Fire": down in the next frame, then released.
  void tap() {
    touch().queue("Fire", true);
    game.engine.runFrame();
    touch().queue("Fire", false);
    game.engine.runFrame();
  }

  testing_support::ChapterGame game;
  RocketLauncher* launcher = nullptr;
};

// The preference is 1, so it is the launcher that turned auto fire off.
TEST_F(RocketLauncherTest, InHandItHidesTheAutoFireButtonAndStopsAutoFire) {
  EXPECT_FALSE(kit().player()->autoFire);
  ASSERT_TRUE(launcher->AutoFireBtn) << "the HUD hands its button over";
  EXPECT_FALSE(launcher->AutoFireBtn->activeSelf());
}

TEST_F(RocketLauncherTest, APressShootsOneRocketAndLocksTheFireButtonsUntilTheNextShot) {
  const int before = rounds();
  touch().queue("Fire", true);
  game.engine.runFrame();
  EXPECT_TRUE(launcher->isFire);
  EXPECT_TRUE(touch().locked("Fire"));
  EXPECT_EQ(rounds(), before - 1);
  EXPECT_EQ(missiles(), 1u);
  EXPECT_TRUE(launcher->dustParticleSystem->isPlaying());
  EXPECT_TRUE(launcher->rocketLauncherAnim->getBool("Reload"));
  // Stops just short of the interval, where the lock must still hold; the next 0.3 seconds carry
  // the clock past its end.
  game.runFor(launcher->nextFireTime - 0.2);
  EXPECT_TRUE(touch().locked("Fire"));
  game.runFor(0.3);
  EXPECT_FALSE(launcher->isFire);
  EXPECT_FALSE(touch().locked("Fire"));
  EXPECT_FALSE(launcher->dustParticleSystem->isPlaying());
}

// The kit may or may not step its physics in the frame that sees the press; either way one rocket.
TEST_F(RocketLauncherTest, FiresAtMostOncePerIntervalWhateverTheStepTiming) {
  std::vector<double> shots;
  int left = rounds();
  for (int tapNumber = 0; tapNumber < 24; ++tapNumber) {  // a tap every 0.53 s for 12.8 s
    tap();
    game.runFor(0.5);
    // A tap during the lock spends nothing and is skipped.
    if (rounds() == left) continue;
    EXPECT_EQ(rounds(), left - 1) << "one rocket per press";
    left = rounds();
    // Taken at the same offset after each shot's tap, so the differences equal the time between
    // shots.
    shots.push_back(game.engine.time().time());
  }
  // Taps 0, 8 and 16 get through, at 8 × 0.53 = 4.3 seconds apart. The next would be tap 24, just
  // outside the loop.
  ASSERT_EQ(shots.size(), 3u) << "the taps at about 0, 4.3 and 8.5 s";
  for (std::size_t i = 1; i < shots.size(); ++i) EXPECT_GE(shots[i] - shots[i - 1], launcher->nextFireTime);
}

TEST_F(RocketLauncherTest, NothingHappensWithoutAmmunition) {
  // Both parts are emptied, so no reload can supply a round.
  weapon().bulletsLeft = 0;
  weapon().ammo = 0;
  game.engine.runFrame();
  tap();
  EXPECT_FALSE(launcher->isFire);
  EXPECT_FALSE(touch().locked("Fire"));
  EXPECT_EQ(missiles(), 0u);
  EXPECT_FALSE(launcher->dustParticleSystem->isPlaying());
}

TEST_F(RocketLauncherTest, TheMissileLeavesTheSpawnPointAndFliesWhereTheLauncherPoints) {
  touch().queue("Fire", true);
  game.engine.runFrame();
  ASSERT_EQ(missiles(), 1u);
  platform::GameObject& missile = game.engine.findAll<MissileFlight>()[0]->gameObject();
  // A missile without a parent does not follow the launcher when the player turns or moves.
  EXPECT_EQ(missile.parent(), nullptr);
  const glm::vec3 start = missile.transform().position();
  const glm::vec3 aim = launcher->spawnPoint->transform().forward();
  game.engine.runFrame();
  const glm::vec3 moved = missile.transform().position() - start;
  // Normalizing a zero vector gives NaN, so movement is required first. A dot product above 0.999
  // allows about 2.6 degrees of deviation.
  ASSERT_GT(glm::length(moved), 0.0f);
  EXPECT_GT(glm::dot(glm::normalize(moved), aim), 0.999f);
}

struct PutAwayCase {
  int autoFirePreference;
  bool autoFireAfter;
};

// The parameter is already available in the constructor, which lets it reach the profile before
// SetUp plays the level.
class RocketLauncherPutAway : public RocketLauncherTest, public ::testing::WithParamInterface<PutAwayCase> {
 protected:
  RocketLauncherPutAway() : RocketLauncherTest(GetParam().autoFirePreference) {}
};

TEST_P(RocketLauncherPutAway, MidShotItUnlocksTheButtonsAndRestoresAutoFireFromThePreference) {
  touch().queue("Fire", true);
  game.engine.runFrame();
  ASSERT_TRUE(launcher->isFire);
  // Forced visible, so finding it hidden afterwards shows that putting the launcher away did it.
  launcher->dummyFireButton->setActive(true);
  ASSERT_TRUE(kit().player()->inventory->SelectWeapon(1));
  game.engine.runFrame();
  EXPECT_FALSE(launcher->isFire);
  EXPECT_FALSE(touch().locked("Fire"));
  EXPECT_FALSE(launcher->dummyFireButton->activeSelf());
  EXPECT_TRUE(launcher->AutoFireBtn->activeSelf());
  // Auto fire was off while the launcher was in hand, so it has to come back from the stored
  // preference: 1 turns it on, 0 leaves it off.
  EXPECT_EQ(kit().player()->autoFire, GetParam().autoFireAfter);
  EXPECT_FALSE(launcher->dustParticleSystem->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Preference, RocketLauncherPutAway,
                         ::testing::Values(PutAwayCase{1, true}, PutAwayCase{0, false}));

}  // namespace
