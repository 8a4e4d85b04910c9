/*
 * Drives the player as the game's controls would, through the stick, the Fire button and look
 * input, and checks weapons, aiming, movement, healing, talents and the view. The PlayerTest
 * fixture sets up a player at the origin and a passive enemy 15 m ahead, and settles them for a
 * few frames. Talent and look tests build their own rig, because settings must be in place before
 * the player is made or because no enemy is needed. Several numbers follow from the assault
 * rifle's entry in the weapons table.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/input/Input.h"
#include "platform/kit/KitRig.h"
#include "platform/touch/TouchControls.h"

namespace platform::kit::testing {
namespace {

struct PlayerTest : ::testing::Test {
  KitRig rig;
  KitPlayer* player = nullptr;
  KitNpc* enemy = nullptr;

  void SetUp() override {
    player = &rig.player();
    // 1000 hit points outlast a full magazine: 30 rounds at 26 are 780.
    enemy = &rig.npc("Enemy", {0, 0, 15}, 180, 2,
                     [](KitNpc& npc) { npc.gameObject().getComponent<KitNpcDamage>()->hitPoints = 1000; });
    // With AI off the enemy stands still and does not shoot back, so changes in its hit points
    // come from the player's rounds.
    rig.kit.setAiEnabled(false);
    rig.seconds(0.05);
  }
  // Follows whatever weapon is current, so it may be called only once the inventory has selected
  // one.
  KitWeapon& rifle() { return *player->inventory->current; }
  void aimAtEnemy() { player->look->aimAt(player->eye(), rig.agent(*enemy).chest()); }
  // Sets the state of the button, not a single press: after fire(true) the trigger stays held
  // until fire(false).
  void fire(bool held) { rig.engine.service<TouchControls>().queue("Fire", held); }
};

TEST_F(PlayerTest, HoldingFireShootsAtTheWeaponsRateAndItsRoundsHit) {
  aimAtEnemy();
  fire(true);
  rig.seconds(1.0);
  fire(false);
  rig.seconds(0.1);
  // Assault rifle: 0.11 s between shots, 26 damage, 30 rounds.
  const int shots = 30 - rifle().bulletsLeft;
  // Shots at 0, 0.11 and so on up to 0.99 s make ten. If each one waits for a whole frame, the gap
  // becomes 7 frames and 60 frames hold nine.
  EXPECT_GE(shots, 9);
  EXPECT_LE(shots, 10);
  const int hits = enemy->damage()->hitsTaken;
  EXPECT_GE(hits, shots - 3) << "a 2.2° spread misses a body 15 m away now and then, not mostly";
  EXPECT_LE(hits, shots);
  // Exact only if every hit was on the body, since a head hit would take 52 instead of 26.
  EXPECT_FLOAT_EQ(enemy->damage()->hitPoints, 1000.0f - 26.0f * static_cast<float>(hits));
}

TEST_F(PlayerTest, AnEmptyMagazineReloadsFromTheSpareRoundsThenFiresOn) {
  aimAtEnemy();
  fire(true);
  rig.seconds(3.4);  // 30 rounds (3.3 s) then the 2.4 s reload has begun
  EXPECT_TRUE(rifle().reloading);
  EXPECT_EQ(rifle().bulletsLeft, 0);
  // This reaches 6.0 s in all, past the 3.3 s of firing and 2.4 s of reloading. Fire is still
  // held, so the new magazine is already being used.
  rig.seconds(2.6);
  EXPECT_FALSE(rifle().reloading);
  // The 30 rounds loaded come off the spare ones, leaving 210.
  EXPECT_EQ(rifle().ammo, 240 - 30);
  EXPECT_LT(rifle().bulletsLeft, 30) << "still firing after the reload";
}

TEST_F(PlayerTest, AHeadHitDealsTheWeaponsHeadMultiplier) {
  // Moved before aiming, because the direction is worked out from the player's eye.
  rig.kit.world().setFeet(player->agentId(), {0, 0, 13});  // 2 m away: the spread stays within the head
  player->look->aimAt(player->eye(), rig.agent(*enemy).headCenter());
  fire(true);
  // Three frames are shorter than the 0.11 s between shots, so one round leaves the rifle.
  rig.seconds(0.05);
  fire(false);
  rig.seconds(0.1);
  ASSERT_EQ(enemy->damage()->hitsTaken, 1);
  EXPECT_TRUE(enemy->damage()->lastHitHeadshot);
  // The head multiplier is 2: 26 becomes 52.
  EXPECT_FLOAT_EQ(enemy->damage()->hitPoints, 1000.0f - 52.0f);
}

TEST_F(PlayerTest, AutoFireShootsOnlyWhileTheCrosshairIsOnAnEnemy) {
  player->TurnAutoFire(true);
  // Looks along +x while the enemy stands along +z. Nothing may be fired, although auto fire is
  // on.
  player->look->aimAt(player->eye(), {10, 1.6f, 0});
  rig.seconds(0.5);
  EXPECT_EQ(rifle().bulletsLeft, 30);
  aimAtEnemy();
  rig.seconds(0.5);
  EXPECT_LT(rifle().bulletsLeft, 30);
  EXPECT_GT(enemy->damage()->hitsTaken, 0);
}

TEST_F(PlayerTest, TheStickWalksRelativeToTheView) {
  player->look->aimAt(player->eye(), {10, 1.6f, 0});  // facing +x
  player->SetStick(0, 1);
  rig.seconds(1);
  const glm::vec3 feet = rig.agent(*player).feet;
  // One second at 4.5 m/s. Stick forward must become +x because of the view, with next to no drift
  // in z.
  EXPECT_NEAR(feet.x, 4.5f, 0.3f);
  EXPECT_NEAR(feet.z, 0.0f, 0.05f);
  EXPECT_NEAR(player->transform().position().x, feet.x, 1e-4f) << "the object follows its body";
}

TEST_F(PlayerTest, HealingStopsAtTheMaximum) {
  // Set directly, without going through damage; the frames after it show that the value stays.
  player->hitPoints = 50;
  rig.seconds(0.05);
  EXPECT_FLOAT_EQ(player->Heal(30), 30);
  // Heal returns what it really gave: 50 + 30 = 80, then only 20 of the next 30 fit under 100.
  EXPECT_FLOAT_EQ(player->Heal(30), 20);
  EXPECT_FLOAT_EQ(player->hitPoints, 100);
}

TEST(KitPlayerTalentTest, TheHealthTalentRaisesTheMaximumAndWeaponTalentsTheirNumbers) {
  KitRig rig;
  // The grades go into the settings before the player exists, since they are applied while it is
  // set up.
  rig.kit.settings().health = TalentGrade{2, 1.30f};
  rig.kit.settings().fireRate = TalentGrade{2, 1.35f};
  rig.kit.settings().ammo = TalentGrade{1, 1.15f};
  KitPlayer& player = rig.player();
  rig.seconds(0.05);
  // 100 × 1.30, and the player starts with the raised maximum filled.
  EXPECT_FLOAT_EQ(player.maxHitPoints, 130.0f);
  EXPECT_FLOAT_EQ(player.hitPoints, 130.0f);
  // The levels stay on the player and its inventory for the HUD's talent rows.
  EXPECT_EQ(player.healthLvl, 2);
  EXPECT_EQ(player.inventory->fireRateLvl, 2);
  EXPECT_EQ(player.inventory->ammoLvl, 1);
  const KitWeapon& rifle = *player.inventory->current;
  // A faster rate divides the interval: 0.11 / 1.35 is about 0.081 s.
  EXPECT_NEAR(rifle.fireInterval(), 0.11f / 1.35f, 1e-5f);
  EXPECT_EQ(rifle.maxAmmo, 276);  // 240 × 1.15
}

TEST(KitLookControllerTest, PitchStaysClampedAndADragIsEasedIn) {
  KitRig rig;
  KitPlayer& player = rig.player();
  KitLookController& look = *player.look;
  look.touchSmoothing = 0.5f;
  look.Look(200, 0);  // 200 counts at 0.1° a count: 20° to the right, half of it this frame
  rig.engine.runFrame();
  EXPECT_NEAR(look.yaw, 10.0f, 1e-3f);
  // The 10° still owed arrive over the following frames, with no new input.
  rig.seconds(0.5);
  EXPECT_NEAR(look.yaw, 20.0f, 1e-2f);
  // 10000 counts would be 1000° of pitch, so the view must stop at maxPitch.
  look.Look(0, -10000);  // far up
  rig.seconds(0.5);
  EXPECT_NEAR(look.pitch, look.maxPitch, 1e-3f);
  EXPECT_GT(look.direction().y, 0.98f);
}

// Sensitivity 1.2 gives 0.1° a count, so 100 counts are 10° of yaw; 2.4 doubles that, and -100
// counts are -20°. Unlike the test above, the counts enter through the engine's input queue and
// not through Look().
TEST(KitLookControllerTest, TheRecordsCountsTurnTheViewBySensitivityWhateverTheirSource) {
  // Degrees per count: the game's default sensitivity gives 0.1, and the sign of y follows invertY.
  const struct {
    float sensitivity;
    bool invertY;
    glm::vec2 counts;
    float yaw, pitch;
  } cases[] = {
      {1.2f, false, {100, 0}, 10, 0},
      {1.2f, false, {0, 50}, 0, -5},  // the mouse pulled back looks down
      {1.2f, true, {0, 50}, 0, 5},
      {2.4f, false, {-100, -50}, -20, 10},
  };
  for (const auto& c : cases) {
    KitRig rig;
    KitLookController& look = *rig.player().look;
    // Without smoothing the whole turn lands in one frame and can be compared at once.
    look.touchSmoothing = 0.0f;
    look.sensitivity = c.sensitivity;
    look.invertY = c.invertY;
    rig.engine.runFrame();
    rig.engine.input().queueLook(c.counts);
    rig.engine.runFrame();
    EXPECT_NEAR(look.yaw, c.yaw, 1e-3f) << c.sensitivity << ' ' << c.counts.x;
    EXPECT_NEAR(look.pitch, c.pitch, 1e-3f) << c.sensitivity << ' ' << c.counts.y;
    // A further frame without counts must leave the view where it is.
    rig.engine.runFrame();
    EXPECT_NEAR(look.yaw, c.yaw, 1e-3f) << "counts are one frame's motion";
  }
}

}  // namespace
}  // namespace platform::kit::testing
