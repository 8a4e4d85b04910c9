/*
 * Drives one carried weapon through firing, reloading and pickups in fixed time steps, with no
 * world around it. give loads the tuning, update moves the clock and tryFire answers whether a
 * round left. Rounds sit in two places, the magazine and the spare, and a reload moves them across
 * when its time is up. The tests count steps exactly, so a change to when a timer ends shows up as
 * one shot or one step too many.
 */
#include <gtest/gtest.h>

#include "platform/kit/WeaponState.h"

namespace platform::kit {
namespace {

constexpr float kStep = 0.02f;

WeaponTuning rifle() {
  WeaponTuning w;
  w.number = 9;
  w.name = "Assault Rifle";
  w.kind = WeaponKind::Rifle;
  w.fireInterval = 0.1f;
  w.magazineSize = 30;
  w.maxAmmo = 90;
  w.reloadTime = 2.0f;
  return w;
}

// Holds the trigger for `steps` steps; answers the shots fired.
int holdTrigger(WeaponState& weapon, int steps) {
  int shots = 0;
  for (int i = 0; i < steps; ++i) {
    // Time moves before the trigger is tried, so a reload that ends in this step lets the weapon
    // fire in the same step.
    weapon.update(kStep);
    shots += weapon.tryFire() ? 1 : 0;
  }
  return shots;
}

TEST(WeaponState, FiresOncePerIntervalWhileHeld) {
  WeaponState weapon;
  weapon.give(rifle());
  // An interval of 0.1 s is 5 steps of 0.02 s, so 50 steps hold 10 shots.
  EXPECT_EQ(holdTrigger(weapon, 50), 10) << "one second at 0.1 s a shot";
  EXPECT_EQ(weapon.bulletsLeft, 20);
  EXPECT_EQ(weapon.ammo, 90);
}

TEST(WeaponState, EmptyingStartsAReloadThatRefillsFromTheSpare) {
  WeaponState weapon;
  weapon.give(rifle());
  // Going one step at a time stops the loop on the step that empties the magazine, so the 99 steps
  // below count from the start of the reload.
  int shots = 0;
  while (weapon.bulletsLeft > 0 && shots < 100) shots += holdTrigger(weapon, 1);
  EXPECT_EQ(shots, 30);
  EXPECT_TRUE(weapon.reloading);
  EXPECT_EQ(holdTrigger(weapon, 99), 0) << "no shot during the 2 s reload";
  EXPECT_TRUE(weapon.reloading);
  EXPECT_EQ(holdTrigger(weapon, 1), 1) << "the reload ends on its 100th step and the shot follows";
  // The reload moves 30 rounds, taking the spare from 90 to 60, and the shot in the same step
  // leaves 29.
  EXPECT_EQ(weapon.bulletsLeft, 29);
  EXPECT_EQ(weapon.ammo, 60);
}

TEST(WeaponState, ReloadTakesItsTimeDividedByTheSpeedBonus) {
  for (float speed : {1.0f, 2.0f}) {
    WeaponState weapon;
    weapon.give(rifle(), {1.0f, 1.0f, speed});
    // One missing round shows that a reload takes just what the magazine lacks: the spare drops
    // from 90 to 89.
    weapon.tryFire();
    ASSERT_TRUE(weapon.startReload());
    int steps = 0;
    while (weapon.reloading && steps < 1000) {
      weapon.update(kStep);
      ++steps;
    }
    // Adding 0.5 rounds to the nearest step, since a quotient a hair under 100 would otherwise be
    // cut to 99. At speed 2 the result is 50.
    EXPECT_EQ(steps, static_cast<int>(2.0f / speed / kStep + 0.5f)) << "speed " << speed;
    EXPECT_EQ(weapon.bulletsLeft, 30);
    EXPECT_EQ(weapon.ammo, 89);
  }
}

TEST(WeaponState, CancelledReloadMovesNoRoundsAndStartsOverInFull) {
  WeaponState weapon;
  weapon.give(rifle());
  weapon.tryFire();
  ASSERT_TRUE(weapon.startReload());
  for (int i = 0; i < 90; ++i) weapon.update(kStep);
  weapon.cancelReload();
  EXPECT_FALSE(weapon.reloading);
  EXPECT_EQ(weapon.bulletsLeft, 29);
  EXPECT_EQ(weapon.ammo, 90);
  ASSERT_TRUE(weapon.startReload());
  for (int i = 0; i < 99; ++i) weapon.update(kStep);
  EXPECT_TRUE(weapon.reloading) << "the 1.8 s already spent do not count again";
  weapon.update(kStep);
  EXPECT_EQ(weapon.bulletsLeft, 30);
}

TEST(WeaponState, TalentMultipliersScaleCapacityAndRate) {
  WeaponState weapon;
  weapon.give(rifle(), {1.5f, 2.0f, 1.0f});
  EXPECT_EQ(weapon.maxAmmo, 135);
  EXPECT_EQ(weapon.ammo, 135);
  // Double rate makes the interval 0.05 s, or 2.5 steps. Reaching 20 shots means the half step
  // carries over; waiting 3 whole steps each time would give 17.
  EXPECT_EQ(holdTrigger(weapon, 50), 20);
  weapon.setModifiers({});
  EXPECT_EQ(weapon.ammo, 90) << "spare rounds clamp to the lower maximum";
}

TEST(WeaponState, LastMagazineRunsDryAndPickupsRefillUpToTheMaximum) {
  WeaponTuning tuning = rifle();
  tuning.maxAmmo = 10;
  WeaponState weapon;
  weapon.give(tuning);
  // The 30 loaded and 10 spare rounds need about 200 steps of firing and 100 of reloading, well
  // inside 1000.
  holdTrigger(weapon, 1000);
  EXPECT_EQ(weapon.bulletsLeft, 0);
  EXPECT_EQ(weapon.ammo, 0);
  EXPECT_FALSE(weapon.reloading);
  EXPECT_FALSE(weapon.startReload());
  EXPECT_EQ(weapon.addAmmo(25), 10);
  EXPECT_TRUE(weapon.reloading) << "an empty weapon reloads as soon as rounds arrive";
}

TEST(WeaponState, TriggerOnAnEmptyMagazineReloadsFromSpareRoundsThatCameAnotherWay) {
  // Rounds written straight into the spare (a pickup of the game's), or a reload cut short by a weapon
  // switch, leave an empty magazine beside spare rounds: the next pull of the trigger reloads.
  WeaponTuning tuning = rifle();
  tuning.maxAmmo = 0;
  WeaponState weapon;
  weapon.give(tuning);
  holdTrigger(weapon, 1000);
  ASSERT_EQ(weapon.bulletsLeft, 0);
  weapon.maxAmmo = 30;
  weapon.ammo = 30;
  EXPECT_EQ(holdTrigger(weapon, 1), 0);
  EXPECT_TRUE(weapon.reloading);
  EXPECT_GT(holdTrigger(weapon, 200), 0);
}

TEST(WeaponState, WeaponThatDoesNotReloadFiresItsMagazineAndTakesPickupsIntoIt) {
  WeaponTuning tuning = rifle();
  tuning.reloads = false;
  tuning.magazineSize = 3;
  tuning.maxAmmo = 0;
  WeaponState weapon;
  weapon.give(tuning);
  EXPECT_EQ(holdTrigger(weapon, 100), 3);
  EXPECT_FALSE(weapon.reloading);
  EXPECT_FALSE(weapon.startReload());
  // Without reloads the pickup goes into the magazine, and its size of 3 limits what is taken from
  // the 5 offered.
  EXPECT_EQ(weapon.addAmmo(5), 3);
  EXPECT_EQ(weapon.bulletsLeft, 3);
}

TEST(WeaponState, NotCarriedNeverFires) {
  WeaponState weapon;
  EXPECT_FALSE(weapon.tryFire());
  EXPECT_EQ(weapon.addAmmo(10), 0);
}

}  // namespace
}  // namespace platform::kit
